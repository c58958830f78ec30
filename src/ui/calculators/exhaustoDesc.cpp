#include "ui/calculators/exhaustoDesc.h"

#include "core/shell/ContentFiles.h"
#include "core/shell/Settings.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/exaustoCalc.h"
#include "ui/shell/OutsideLink.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

exhaustoDesc::exhaustoDesc() {
    setTitle(QStringLiteral("Evervex Read Me"));
    chrome()->addActionButton(QStringLiteral("btnBack"), QStringLiteral("Back"),
                              QStringLiteral("icons/chrome/back.png"), [this] { btnBack_clickHandler(); });
    Skins::whiteBack(this);

    auto* page = new Page;
    page->column()->addWidget(pictureLabel(QStringLiteral("assets/enervex_logo.png"), 240));
    const ContentText readMe = ContentFiles::page(Application::instance()->storage(), QStringLiteral("exhaustoDesc"));
    auto* text = new QLabel(readMe.ok() ? readMe.text : readMe.error);
    text->setObjectName(QStringLiteral("txtReadMe"));
    text->setTextFormat(readMe.ok() ? Qt::RichText : Qt::PlainText);
    text->setWordWrap(true);
    page->column()->addWidget(text);

    auto* calculate = new QPushButton(QStringLiteral("Open The Sizer"));
    calculate->setObjectName(QStringLiteral("btnCalc"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &exhaustoDesc::btnCalc_clickHandler);
    page->column()->addWidget(calculate);

    auto* online = new QPushButton(QStringLiteral("Online Sizer"));
    online->setObjectName(QStringLiteral("btnOnline"));
    connect(online, &QPushButton::clicked, this, &exhaustoDesc::btnOnline_clickHandler);
    page->column()->addWidget(online);

    page->column()->addWidget(pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 240));
    page->column()->addWidget(SourcesLine::make(QStringLiteral("exhaustoDesc")));
    page->column()->addStretch(1);
    addElement(page);
}

void exhaustoDesc::btnCalc_clickHandler() {
    navigator()->push<exaustoCalc>();
}

void exhaustoDesc::btnOnline_clickHandler() {
    OutsideLink::open(this, Settings::fanSizingUrl, QStringLiteral("online fan sizer"));
}

void exhaustoDesc::btnBack_clickHandler() {
    navigator()->pop();
}
