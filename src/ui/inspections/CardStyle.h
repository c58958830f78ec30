#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The marks that give the inspection screens' cards their look from the app's one style sheet:
// a sheet of a screen's own would be matched again for every control on it.
namespace CardStyle {
// A bordered white card.
inline void markAsCard(QFrame* frame) {
    frame->setProperty("card", true);
}

// A card's bold first line.
inline void markAsTitle(QLabel* label) {
    label->setProperty("cardTitle", true);
}

// A card's small print, such as its component names.
inline void markAsFine(QLabel* label) {
    label->setProperty("fine", true);
}

// A card's button, with narrow padding so that three fit a row on a narrow phone.
inline void markAsCompact(QPushButton* button) {
    button->setProperty("compact", true);
}
} // namespace CardStyle
