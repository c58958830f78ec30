#pragma once

#include <QFrame>
#include <QString>

// The bordered cards of the inspection screens and the type of the inspection list's cards. The
// screen sets the sheet once on itself, so that the cards share one style instead of each of
// their labels and buttons parsing its own.
namespace CardStyle {
inline QString sheet() {
    return QStringLiteral("QFrame[card=\"true\"] { background: #FFFFFF; border: 1px solid #D6D0C6; "
                          "border-radius: 8px; }"
                          "QFrame[card=\"true\"] QLabel { border: none; background: transparent; }"
                          "InspectionPreview QLabel#insName { font-size: 20px; font-weight: bold; }"
                          "InspectionPreview QLabel#partLabel { font-size: 12px; }"
                          "InspectionPreview QPushButton { padding: 0 6px; font-size: 16px; }");
}

inline void markAsCard(QFrame* frame) {
    frame->setProperty("card", true);
}
} // namespace CardStyle
