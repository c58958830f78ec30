#include "ui/references/appliances.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Style.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

appliances::appliances() {
    setTitle(QStringLiteral("Appliance Catagory Definitions"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("portrait"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("appliances")));
}

QList<Record> appliances::categoryRows() {
    return ReferenceText::tableRows(QStringLiteral("appliances-categories"));
}

QList<Record> appliances::classRows() {
    return ReferenceText::tableRows(QStringLiteral("appliances-classes"));
}

void appliances::creationComplete() {
    view1_creationCompleteHandler();
}

void appliances::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Appliance Types"));
}

ItemList* appliances::makeList(const QString& id, const QList<Record>& rows) {
    auto* list = new ItemList;
    list->setObjectName(id);
    list->setRenderer(ReferenceRenderers::appIR());
    list->setRows(rows);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

void appliances::buildState(const QString& state) {
    if (state == QLatin1String("portrait")) {
        m_hGroup = new QWidget;
        m_hGroup->setObjectName(QStringLiteral("hGroup"));
        auto* column = new QVBoxLayout(m_hGroup);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(makeList(QStringLiteral("appList"), categoryRows()), 1);
        auto* hint = ReferenceText::makeLabel(
            QStringLiteral("Turn the phone sideways for the appliance classes that chimney standards use."));
        setTextLook(hint, TextLook::Secondary);
        column->addWidget(hint);
    } else {
        m_landscape = new QWidget;
        m_landscape->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscape);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(makeList(QStringLiteral("appList2"), classRows()), 1);
        auto* hint = ReferenceText::makeLabel(
            QStringLiteral("Turn the phone upright for the vented gas appliance categories I to IV."));
        setTextLook(hint, TextLook::Secondary);
        hint->setFixedWidth(160);
        row->addWidget(hint, 0, Qt::AlignTop);
    }
}

void appliances::enterState(const QString& state) {
    const bool portrait = state == QLatin1String("portrait");
    ReferenceText::showGroup(m_content, portrait ? m_hGroup : m_landscape, portrait ? m_landscape : m_hGroup);
    setTitle(portrait ? QStringLiteral("Appl. Catagories") : QStringLiteral("Appliance Catagory Definitions"));
}
