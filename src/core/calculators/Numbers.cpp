#include "core/calculators/Numbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace Numbers {
namespace {
const QString decimalPattern = QStringLiteral(R"([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)");

bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF);
}

QString withoutBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Converts text that already has the decimal form; independent of the process locale.
double convert(const QString& number) {
    std::string s = number.toStdString();
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinite and too small becomes zero, as a decimal-to-float conversion rounds.
        const auto e = s.find_first_of("eE");
        const bool tiny = e != std::string::npos && s.compare(e + 1, 1, "-") == 0;
        const bool allZero = s.find_first_not_of("0.eE+-") == std::string::npos;
        value = (tiny || allZero) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    (void)end;
    return negative ? -value : value;
}

// The shortest digits that identify the value, and the decimal exponent n with value = 0.d1d2... x 10^n.
void shortestDigits(double value, std::string& digits, int& n) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string s(buffer, result.ptr);
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    n = std::stoi(s.substr(e + 1)) + 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}
} // namespace

double read(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("\\A") + decimalPattern + QStringLiteral("\\z"));
    const QString trimmed = withoutBlanks(text);
    if (trimmed.isEmpty())
        return 0.0;
    if (!whole.match(trimmed).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return convert(trimmed);
}

double readLeading(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("\\A") + decimalPattern);
    qsizetype begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    const QRegularExpressionMatch match = leading.match(text.mid(begin));
    if (!match.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return convert(match.captured(0));
}

QString text(double value, MinusZero minusZero) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return (std::signbit(value) && minusZero == MinusZero::Keep) ? QStringLiteral("-0") : QStringLiteral("0");

    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    std::string digits;
    int n = 0;
    shortestDigits(std::fabs(value), digits, n);
    const int k = int(digits.size());
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(size_t(-n), '0') + digits;
    } else {
        const int exponent = n - 1;
        out = digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : std::string()) + "e" +
              (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    }
    return sign + QString::fromStdString(out);
}

QString fixed2(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e21)
        return text(value);
    // The exact decimal expansion of the value, then rounded by hand so that ties go away from zero.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 400);
    std::string exact(buffer, result.ptr);
    const auto point = exact.find('.');
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, 2);
    const bool roundUp = exact[point + 3] >= '5';
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9')
            kept[size_t(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    const std::string whole = kept.substr(0, kept.size() - 2);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + QString::fromStdString(whole + "." + kept.substr(kept.size() - 2));
}

QString fieldText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return text(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace Numbers
