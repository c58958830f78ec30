#include "core/calculators/MaterialEstimates.h"

#include "core/calculators/Numbers.h"

#include <cmath>

namespace MaterialEstimates {

HeatShield heatShieldBuckets(const QString& px, const QString& py, const QString& h) {
    if (px.isEmpty() || py.isEmpty() || h.isEmpty())
        return {{}, QStringLiteral("Please enter all numbers")};
    const double sideA = Numbers::read(px);
    const double sideB = Numbers::read(py);
    const double height = Numbers::read(h);
    if (std::isnan(sideA) || std::isnan(sideB) || std::isnan(height))
        return {{}, QStringLiteral("Numbers Only Please")};
    const double perimeter = 2 * (sideA + sideB);
    const double surface = perimeter * (height * 12);
    const double buckets = std::ceil(surface / 4100);
    return {Numbers::text(buckets, Numbers::MinusZero::AsZero) + QStringLiteral(" Buckets"), {}};
}

QString thermixBags(const QString& h, const QString& w, const QString& d, const QString& l) {
    const double height = Numbers::readLeading(h);
    const double width = Numbers::readLeading(w);
    const double diameter = Numbers::readLeading(d);
    const double length = Numbers::readLeading(l);
    if (std::isnan(height) || std::isnan(width) || std::isnan(diameter) || std::isnan(length))
        return QStringLiteral("Numbers Only!");
    const double linerArea = (diameter / 2) * (diameter / 2) * 3.14159;
    const double flueArea = height * width;
    const double bags = std::ceil(((flueArea - linerArea) * length) / 468);
    return Numbers::text(bags, Numbers::MinusZero::AsZero);
}

} // namespace MaterialEstimates
