#include "core/calculators/FanSizer.h"

#include "platform/Database.h"

namespace FanSizer {

QString FlueSize::area() const {
    return QStringLiteral("%1 sq in.").arg(squareInches);
}

const QList<FlueSize>& flueSizes() {
    static const QList<FlueSize> sizes{
        {QStringLiteral("4.5 x 8.5"), QStringLiteral("5"), 23},  {QStringLiteral("4.5 x 13"), QStringLiteral("6"), 34},
        {QStringLiteral("8 x 8"), QStringLiteral("7"), 42},      {QStringLiteral("8.5 x 8.5"), QStringLiteral("8"), 41},
        {QStringLiteral("8 x 12"), QStringLiteral("9"), 67},     {QStringLiteral("8.5 x 13"), QStringLiteral("10"), 70},
        {QStringLiteral("8.5 x 18"), QStringLiteral("11"), 102}, {QStringLiteral("12 x 12"), QStringLiteral("11"), 102},
        {QStringLiteral("12 x 16"), QStringLiteral("13"), 131},  {QStringLiteral("13 x 13"), QStringLiteral("12"), 99},
        {QStringLiteral("13 x 18"), QStringLiteral("14"), 156},  {QStringLiteral("16 x 16"), QStringLiteral("15"), 181},
        {QStringLiteral("16 x 20"), QStringLiteral("16"), 222},  {QStringLiteral("18 x 18"), QStringLiteral("17"), 233},
        {QStringLiteral("20 x 20"), QStringLiteral("19"), 298},  {QStringLiteral("20 x 24"), QStringLiteral("20"), 335},
        {QStringLiteral("24 x 24"), QStringLiteral("23"), 431},
    };
    return sizes;
}

const QList<OpeningRange>& openingRanges() {
    static const QList<OpeningRange> ranges{
        {QStringLiteral("< 400 sq.in."), QStringLiteral("I4")},
        {QStringLiteral("401  - 600 sq.in."), QStringLiteral("I6")},
        {QStringLiteral("601 - 900 sq.in."), QStringLiteral("I9")},
        {QStringLiteral("901 - 1200 sq.in."), QStringLiteral("I12")},
        {QStringLiteral("1201 - 1500 sq.in."), QStringLiteral("I15")},
        {QStringLiteral("1501 - 2000 sq.in."), QStringLiteral("I20")},
        {QStringLiteral("2001 - 2500 sq.in."), QStringLiteral("I25")},
        {QStringLiteral("2501 - 3300 sq.in."), QStringLiteral("I33")},
    };
    return ranges;
}

QString flueKey(const QString& code) {
    static const QMap<QString, QString> shared{
        {QStringLiteral("11"), QStringLiteral("10")}, {QStringLiteral("13"), QStringLiteral("12")},
        {QStringLiteral("15"), QStringLiteral("14")}, {QStringLiteral("17"), QStringLiteral("16")},
        {QStringLiteral("19"), QStringLiteral("18")}, {QStringLiteral("23"), QStringLiteral("22")}};
    return shared.value(code, code);
}

std::optional<int> neededArea(const Record& row, const QString& column) {
    bool ok = false;
    const int needed = row.value(column).toString().toInt(&ok);
    if (!ok || needed <= 0)
        return std::nullopt;
    return needed;
}

QString verdict(const FlueSize& flue, int needed) {
    if (flue.squareInches >= needed)
        return QStringLiteral("Flue large enough for this opening: %1, %2 sq in. needed.").arg(flue.area()).arg(needed);
    return QStringLiteral("Flue too small: %1, %2 sq in. needed. A chimney fan is advised.")
        .arg(flue.area())
        .arg(needed);
}

std::optional<Record> sizerRow(const QString& databasePath, const QString& key) {
    Database db(databasePath, Database::Mode::ReadOnly);
    if (!db.isOpen())
        return std::nullopt;
    const QList<Record> rows =
        db.query(QStringLiteral("Select * FROM sizer WHERE flueID like @ID"), {{QStringLiteral("ID"), key}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

} // namespace FanSizer
