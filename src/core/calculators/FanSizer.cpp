#include "core/calculators/FanSizer.h"

#include "platform/Database.h"

namespace FanSizer {

const QList<FlueSize>& flueSizes() {
    static const QList<FlueSize> sizes{
        {"4.5 x 8.5", "5", "23 sq in."},  {"4.5 x 13", "6", "34 sq in."},  {"8 x 8", "7", "42 sq in."},
        {"8.5 x 8.5", "8", "49 sq in."},  {"8 x 12", "9", "67 sq in."},    {"8.5 x 13", "10", "76 sq in."},
        {"8.5 x 18", "11", "102 sq in."}, {"12 x 12", "11", "102 sq in."}, {"12 x 16", "13", "131 sq in."},
        {"13 x 13", "12", "127 sq in."},  {"13 x 18", "14", "173 sq in."}, {"16 x 16", "15", "181 sq in."},
        {"16 x 20", "16", "222 sq in."},  {"18 x 18", "17", "233 sq in."}, {"20 x 20", "19", "298 sq in."},
        {"20 x 24", "20", "335 sq in."},  {"24 x 24", "23", "431 sq in."},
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
