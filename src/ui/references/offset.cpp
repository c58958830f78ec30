#include "ui/references/offset.h"

#include "platform/controls/Page.h"
#include "ui/references/ChartPicture.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

offset::offset() {
    setTitle(QStringLiteral("Duratech Offset Chart with Graphics"));
    Chrome::standard(this);

    auto* page = new Page;
    auto* chart = new ChartPicture(QStringLiteral("assets/offset.png"));
    chart->setObjectName(QStringLiteral("offsetChart"));
    page->column()->addWidget(chart);
    page->column()->addWidget(SourcesLine::make(QStringLiteral("offset")));
    page->column()->addStretch(1);
    addElement(page);
}

void offset::creationComplete() {
    view1_creationCompleteHandler();
}

void offset::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Offset Chart"));
}
