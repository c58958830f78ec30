#include "ui/references/tepl/TeplMain.h"

#include "platform/controls/Page.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TeplMain::TeplMain() {
    setTitle(QStringLiteral("TEPL"));
    Chrome::backOnly(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* myBC = new QFrame;
    myBC->setObjectName(QStringLiteral("myBC"));
    myBC->setStyleSheet(QStringLiteral("QFrame#myBC { border: 2px solid #263238; border-radius: 8px; "
                                       "background: #FFFFFF; }"));
    auto* column = new QVBoxLayout(myBC);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    ReferenceText::addPageText(column, QStringLiteral("TeplMain"));
    column->addWidget(SourcesLine::make(QStringLiteral("TeplMain")));
    page->column()->addWidget(myBC);
    page->column()->addStretch(1);
    addElement(page);
}

void TeplMain::creationComplete() {
    view1_creationCompleteHandler();
}

void TeplMain::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("TEPL"));
}
