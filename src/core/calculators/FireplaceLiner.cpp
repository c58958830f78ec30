#include "core/calculators/FireplaceLiner.h"

#include <cmath>

namespace FireplaceLiner {
namespace {
constexpr double pi = 3.14159265;
} // namespace

double openingArea(Kind kind, const Opening& o) {
    switch (kind) {
    case Kind::SingleSided:
        return o.px * o.py;
    case Kind::DoubleSided:
        return o.px * o.py * 2;
    case Kind::Corner:
        return (o.px + o.pxb) * o.py;
    case Kind::ThreeSided:
        return (o.px + o.pxb + o.pxc) * o.py;
    case Kind::FreeStanding:
        return (o.px + o.pxb) * o.py * 2;
    }
    return std::nan("");
}

const QList<int>& candidateDiameters() {
    static const QList<int> diameters{8, 9, 10, 11, 12, 14, 16};
    return diameters;
}

double crossSection(int diameter) {
    const double radius = diameter / 2.0;
    return radius * radius * pi;
}

std::optional<QString> linerSizeText(double openingArea, double ratioDivisor) {
    const double needed = openingArea / ratioDivisor;
    if (std::isnan(needed))
        return std::nullopt;
    for (int diameter : candidateDiameters())
        if (needed <= crossSection(diameter))
            return QString::number(diameter) + QStringLiteral(" inch");
    return QStringLiteral("Custom Liner");
}

std::optional<Kind> kindAtSliderValue(double value) {
    if (value < 200)
        return Kind::SingleSided;
    if (value < 400)
        return Kind::DoubleSided;
    if (value < 600)
        return Kind::Corner;
    if (value < 800)
        return Kind::ThreeSided;
    if (value == 800)
        return Kind::FreeStanding;
    return std::nullopt;
}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::SingleSided:
        return QStringLiteral("Single Sided");
    case Kind::DoubleSided:
        return QStringLiteral("Double Sided");
    case Kind::Corner:
        return QStringLiteral("Corner Fireplace");
    case Kind::ThreeSided:
        return QStringLiteral("Three Sided");
    case Kind::FreeStanding:
        return QStringLiteral("Free Standing");
    }
    return {};
}

} // namespace FireplaceLiner
