#pragma once

#include <QFrame>
#include <QString>

// The bordered cards of the inspection screens. The screen sets the sheet once on itself, so
// that hundreds of cards share one style instead of each parsing its own.
namespace CardStyle {
inline QString sheet() {
    return QStringLiteral("QFrame[card=\"true\"] { background: #FFFFFF; border: 1px solid #D6D0C6; "
                          "border-radius: 8px; }"
                          "QFrame[card=\"true\"] QLabel { border: none; background: transparent; }");
}

inline void markAsCard(QFrame* frame) {
    frame->setProperty("card", true);
}
} // namespace CardStyle
