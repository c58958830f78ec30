#pragma once

#include <QString>

// Material counts for relining work, from the typed texts of their inputs.
namespace MaterialEstimates {

// Either the result text ("3 Buckets") or, when no result can be given, the message to show.
struct HeatShield {
    QString buckets;
    QString message;
};

// Flue-coating buckets for a rectangular flue with inside sides px and py (inches) and height h (feet):
// the coated surface 2 (px + py) x 12 h over 4100 square inches a bucket, rounded up.
HeatShield heatShieldBuckets(const QString& px, const QString& py, const QString& h);

// Bags of insulating mix between a flue of inside sides h and w and a round liner of diameter d over
// the length l: ((h w - liner area) l) / 468, rounded up; "Numbers Only!" when a text does not begin
// with a number.
QString thermixBags(const QString& h, const QString& w, const QString& d, const QString& l);

} // namespace MaterialEstimates
