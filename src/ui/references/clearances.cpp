#include "ui/references/clearances.h"

#include "platform/controls/Page.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

clearances::clearances() {
    setTitle(QStringLiteral("Clearances"));
    Chrome::standard(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    ReferenceText::addPageText(column, QStringLiteral("clearances"));
    column->addWidget(SourcesLine::make(QStringLiteral("clearances")));
    page->column()->addWidget(panel);
    page->column()->addStretch(1);
    addElement(page);
}

void clearances::creationComplete() {
    view1_creationCompleteHandler();
}

void clearances::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Clearances"));
}
