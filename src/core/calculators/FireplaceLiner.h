#pragma once

#include <QList>
#include <QString>

#include <optional>

// Sizing a round flue liner from the face area of a fireplace opening.
namespace FireplaceLiner {

enum class Kind { SingleSided, DoubleSided, Corner, ThreeSided, FreeStanding };

// The opening's widths and height in inches; the kinds with fewer faces ignore the unused widths.
struct Opening {
    double px = 0;
    double pxb = 0;
    double pxc = 0;
    double py = 0;
};

// The face area of the opening, summed and multiplied left to right as the kind's formula is written.
double openingArea(Kind kind, const Opening& opening);

// Round liner diameters offered, smallest first, and the cross-section of one with pi as 3.14159265.
const QList<int>& candidateDiameters();
double crossSection(int diameter);

// The result text for an opening area and a ratio divisor (10 or 12): the smallest candidate whose
// cross-section holds area / divisor ("12 inch"), or "Custom Liner". None when the area is not a number.
std::optional<QString> linerSizeText(double openingArea, double ratioDivisor);

// The kind that a picker slider value selects (bands below 200, 400, 600, 800, and 800 itself);
// none above 800.
std::optional<Kind> kindAtSliderValue(double value);
QString kindName(Kind kind);

} // namespace FireplaceLiner
