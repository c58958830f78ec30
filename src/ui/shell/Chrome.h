#pragma once

#include <QString>

class View;

// The view chrome that screens carry, in its variants. Back button "button1" pops the screen,
// menu button "visitus" opens the view menu; the standard menu holds Main Menu ("btnMainMenu",
// pushes a fresh main menu), Exit ("btnExit", quits at once) and About ("btnAbout").
namespace Chrome {
void standard(View* view);
// Action bar hidden; the view menu opens through the menu key.
void hiddenActionBar(View* view);
// Back button, no menu button; the view menu opens through the menu key.
void menuWithoutButton(View* view);
// Back button; menu Main Menu, About and the calculator ("openCalc", pushes gasReduction).
// The menu button pushes the calculator, or opens the menu when menuButtonOpensMenu is true.
void chartMenu(View* view, bool menuButtonOpensMenu);
// Only a back button that pops the screen; no view menu.
void backOnly(View* view, const QString& backId = QStringLiteral("button1"));
// The title alone: no bar button and no view menu (the back key still pops).
void noViewChrome(View* view);

void button1_clickHandler(View* view);
void btnMainMenu_clickHandler(View* view);
void btnExit_clickHandler(View* view);
void btnAbout_clickHandler(View* view);
void openCalc(View* view);
} // namespace Chrome
