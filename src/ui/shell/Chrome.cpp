#include "ui/shell/Chrome.h"

#include "platform/view/Navigator.h"
#include "platform/view/View.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/gasReduction.h"
#include "ui/shell/FlumoraMainView.h"
#include "ui/shell/about.h"

namespace Chrome {
namespace {
const QString backIcon = QStringLiteral("icons/chrome/back.png");
const QString menuIcon = QStringLiteral("icons/chrome/more.png");

ViewChrome::MenuItem mainMenuItem(View* view) {
    return {QStringLiteral("btnMainMenu"), QStringLiteral("Main Menu"), [view] { btnMainMenu_clickHandler(view); }};
}

ViewChrome::MenuItem aboutItem(View* view) {
    return {QStringLiteral("btnAbout"), QStringLiteral("About"), [view] { btnAbout_clickHandler(view); }};
}

void standardMenu(View* view) {
    view->chrome()->setMenuItems(
        {mainMenuItem(view),
         {QStringLiteral("btnExit"), QStringLiteral("Exit"), [view] { btnExit_clickHandler(view); }},
         aboutItem(view)});
}

void addBackButton(View* view, const QString& id = QStringLiteral("button1")) {
    view->chrome()->addNavigationButton(id, QStringLiteral("Back"), backIcon, [view] { button1_clickHandler(view); });
}

void addMenuButton(View* view) {
    view->chrome()->addActionButton(QStringLiteral("visitus"), QStringLiteral("Menu"), menuIcon,
                                    [view] { view->openViewMenu(); });
}
} // namespace

void standard(View* view) {
    addBackButton(view);
    addMenuButton(view);
    standardMenu(view);
}

void hiddenActionBar(View* view) {
    addMenuButton(view);
    standardMenu(view);
    view->chrome()->setActionBarVisible(false);
}

void menuWithoutButton(View* view) {
    addBackButton(view);
    standardMenu(view);
}

void chartMenu(View* view, bool menuButtonOpensMenu) {
    addBackButton(view);
    if (menuButtonOpensMenu)
        addMenuButton(view);
    else
        view->chrome()->addActionButton(QStringLiteral("visitus"), QStringLiteral("Calculator"),
                                        QStringLiteral("icons/chrome/calculator.png"), [view] { openCalc(view); });
    view->chrome()->setMenuItems(
        {mainMenuItem(view),
         aboutItem(view),
         {QStringLiteral("openCalc"), QStringLiteral("BTU Reduction Calculator"), [view] { openCalc(view); }}});
}

void backOnly(View* view, const QString& backId) {
    addBackButton(view, backId);
}

void noViewChrome(View*) {}

void button1_clickHandler(View* view) {
    view->navigator()->pop();
}

void btnMainMenu_clickHandler(View* view) {
    view->navigator()->push<FlumoraMainView>();
}

void btnExit_clickHandler(View* view) {
    view->navigator()->quit();
}

void btnAbout_clickHandler(View* view) {
    view->navigator()->push<about>();
}

void openCalc(View* view) {
    view->navigator()->push<gasReduction>();
}
} // namespace Chrome
