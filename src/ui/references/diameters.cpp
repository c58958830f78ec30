#include "ui/references/diameters.h"

#include "core/calculators/RoundLiner.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Style.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

diameters::diameters() {
    setTitle(QStringLiteral("Liner Diameter Sizes and Sq In. List"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    auto* intro = ReferenceText::makeLabel(QStringLiteral(
        "Inside diameter of round liners and their cross-section area, calculated as π × d² ÷ 4 and rounded to "
        "0.1 sq in."));
    setTextLook(intro, TextLook::Secondary);
    column->addWidget(intro);
    auto* list = new ItemList;
    list->setObjectName(QStringLiteral("linerSizes"));
    list->setRenderer(ReferenceRenderers::linerSizeIR());
    list->setRows(rows());
    list->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(list, 1);
    column->addWidget(SourcesLine::make(QStringLiteral("diameters")));
}

QList<double> diameters::sizes() {
    return {3, 4, 5, 5.5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
}

QList<Record> diameters::rows() {
    QList<Record> list;
    for (double d : sizes())
        list.append({{QStringLiteral("diameter"), QStringLiteral("%1 in. diameter").arg(d)},
                     {QStringLiteral("area"), QStringLiteral("%1 sq in.").arg(RoundLiner::area(d), 0, 'f', 1)}});
    return list;
}

void diameters::creationComplete() {
    view1_creationCompleteHandler();
}

void diameters::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Liner Diameters"));
}
