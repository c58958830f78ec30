#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// Sets the body font (18 px) as the default of every control.
void applyAppFont();
// Sets the app's one look on every control: the widget style that draws it and the palette.
void applyAppStyle();

namespace Palette {
inline constexpr const char* actionBar = "#263238";
inline constexpr const char* screen = "#F5F3EF";
inline constexpr const char* white = "#FFFFFF";
inline constexpr const char* text = "#1B1B1B";
inline constexpr const char* secondaryText = "#4A4A4A";
inline constexpr const char* primary = "#B23A1E";
inline constexpr const char* ordinary = "#E4E0DA";
inline constexpr const char* ordinaryBorder = "#B8B2A8";
inline constexpr const char* destructive = "#8E1B10";
inline constexpr const char* focus = "#0B5CAD";
inline constexpr const char* cardBorder = "#D6D0C6";
inline constexpr const char* alternateRow = "#EEEAE4";
inline constexpr const char* prompt = "#757575";
inline constexpr const char* resultOk = "#2E7D32";
inline constexpr const char* resultUnknown = "#B26A00";
inline constexpr const char* resultProblem = "#C62828";
inline constexpr const char* resultNone = "#9E9E9E";
} // namespace Palette

// A palette entry as a colour.
inline QColor colourOf(const char* hex) {
    return QColor(QLatin1String(hex));
}

// Marks a button as the main action of its screen, or as one that deletes (which also carries a
// waste-bin mark unless it has an icon of its own); an icon is drawn in white on the red fill.
class QLabel;

void makePrimary(QPushButton* button);
void makeDestructive(QPushButton* button);
// Gives a button narrow padding and a smaller caption, so that three fit a row on a narrow phone.
void makeCompact(QPushButton* button);

// Marks a label as the plain-words reason beside a control that is unavailable or refused.
void makeReason(QLabel* label);

// The looks a text can take beside the body text every label has.
enum class TextLook { Body, Secondary, Heading, Reason, CardTitle, Fine };
void setTextLook(QWidget* label, TextLook look);
