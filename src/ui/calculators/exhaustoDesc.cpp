#include "ui/calculators/exhaustoDesc.h"

#include "core/shell/Settings.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/exaustoCalc.h"
#include "ui/shell/Skins.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

exhaustoDesc::exhaustoDesc() {
    setTitle(QStringLiteral("Evervex Read Me"));
    chrome()->addActionButton(QStringLiteral("btnBack"), QStringLiteral("Back"),
                              QStringLiteral("icons/chrome/back.png"), [this] { btnBack_clickHandler(); });
    Skins::whiteBack(this);

    auto* page = new Page;
    page->column()->addWidget(pictureLabel(QStringLiteral("assets/enervex_logo.png"), 240));
    auto* text = new QLabel(
        QStringLiteral("A fireplace that smokes into the room often has a flue that is too small for its opening. "
                       "Pick the size of the flue tile and the area of the fireplace opening (width times height, in "
                       "square inches), then tap Calculate.\n\n"
                       "The sizer checks the flue against the usual rule for a rectangular masonry flue: its inside "
                       "area should be at least one tenth of the opening. It tells you whether the flue is large "
                       "enough, or how far it falls short, in which case a chimney fan is advised.\n\n"
                       "Which fan model to fit is not given here: Enervex chooses it in its own online sizer, which "
                       "the Online Sizer button opens in your browser."));
    text->setWordWrap(true);
    page->column()->addWidget(text);

    auto* calculate = new QPushButton(QStringLiteral("Open The Sizer"));
    calculate->setObjectName(QStringLiteral("btnCalc"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &exhaustoDesc::btnCalc_clickHandler);
    page->column()->addWidget(calculate);

    auto* online = new QPushButton(QStringLiteral("Online Sizer"));
    online->setObjectName(QStringLiteral("btnOnline"));
    online->setEnabled(!Application::instance()->setting(Settings::fanSizingUrl).isEmpty());
    connect(online, &QPushButton::clicked, this, &exhaustoDesc::btnOnline_clickHandler);
    page->column()->addWidget(online);

    page->column()->addWidget(pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 240));
    page->column()->addStretch(1);
    addElement(page);
}

void exhaustoDesc::btnCalc_clickHandler() {
    navigator()->push<exaustoCalc>();
}

void exhaustoDesc::btnOnline_clickHandler() {
    Application* app = Application::instance();
    app->services().launcher->open(QUrl(app->setting(Settings::fanSizingUrl)));
}

void exhaustoDesc::btnBack_clickHandler() {
    navigator()->pop();
}
