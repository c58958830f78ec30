#include "core/calculators/FanSizer.h"

#include "platform/Database.h"

namespace FanSizer {

QString FlueSize::area() const {
    return QStringLiteral("%1 sq in.").arg(squareInches);
}

const QList<FlueSize>& flueSizes() {
    static const QList<FlueSize> sizes{
        {"4.5 x 8.5", "5", 23}, {"4.5 x 13", "6", 34},  {"8 x 8", "7", 42},      {"8.5 x 8.5", "8", 41},
        {"8 x 12", "9", 67},    {"8.5 x 13", "10", 70}, {"8.5 x 18", "11", 102}, {"12 x 12", "11", 102},
        {"12 x 16", "13", 131}, {"13 x 13", "12", 99},  {"13 x 18", "14", 156},  {"16 x 16", "15", 181},
        {"16 x 20", "16", 222}, {"18 x 18", "17", 233}, {"20 x 20", "19", 298},  {"20 x 24", "20", 335},
        {"24 x 24", "23", 431},
    };
    return sizes;
}

const QList<OpeningRange>& openingRanges() {
    static const QList<OpeningRange> ranges{
        {"< 400 sq.in.", "I4"},        {"401  - 600 sq.in.", "I6"},   {"601 - 900 sq.in.", "I9"},
        {"901 - 1200 sq.in.", "I12"},  {"1201 - 1500 sq.in.", "I15"}, {"1501 - 2000 sq.in.", "I20"},
        {"2001 - 2500 sq.in.", "I25"}, {"2501 - 3300 sq.in.", "I33"},
    };
    return ranges;
}

QString flueKey(const QString& code) {
    static const QMap<QString, QString> shared{{"11", "10"}, {"13", "12"}, {"15", "14"},
                                               {"17", "16"}, {"19", "18"}, {"23", "22"}};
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
    const QList<Record> rows = db.query(QStringLiteral("Select * FROM sizer WHERE flueID like @ID"), {{"ID", key}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

} // namespace FanSizer
