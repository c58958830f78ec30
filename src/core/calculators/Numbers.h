#pragma once

#include <QString>
#include <QVariant>

// How the calculators read typed figures and write results. Every figure is a 64-bit float.
namespace Numbers {

// The whole text as a plain decimal number (optional sign, fraction and exponent); blanks around
// it are ignored and an empty or all-blank text reads as 0. Anything else, hexadecimal,
// "Infinity" and thousands separators included, reads as NaN.
double read(const QString& text);

// The longest decimal number at the start of the text, after leading blanks ("12 in" reads as 12);
// NaN when the text does not begin with a number, the empty text included.
double readLeading(const QString& text);

enum class MinusZero { Keep, AsZero };

// The shortest decimal text that reads back as the same value: whole values without a point,
// exponent form only at 1e21 and above or below 1e-6, "NaN", "Infinity" and "-Infinity".
QString text(double value, MinusZero minusZero = MinusZero::Keep);

// The value with exactly two decimals, rounded to nearest (ties away from zero); values that
// have no such form (non-finite, 1e21 and above) are written by text().
QString fixed2(double value);

// A stored value as shown: a number by text(), anything else as its text, a null value as "".
QString fieldText(const QVariant& value);

} // namespace Numbers
