#include "core/calculators/OilChartStore.h"

const QList<OilChartStore::Choice>& OilChartStore::ventHeights() {
    static const QList<Choice> heights{{QStringLiteral("10 feet"), 10}, {QStringLiteral("15 feet"), 15},
                                       {QStringLiteral("20 feet"), 20}, {QStringLiteral("25 feet"), 25},
                                       {QStringLiteral("30 feet"), 30}, {QStringLiteral("35 feet"), 35}};
    return heights;
}

const QList<OilChartStore::Choice>& OilChartStore::lateralLengths() {
    static const QList<Choice> laterals{
        {QStringLiteral("4 feet"), 4}, {QStringLiteral("7 feet"), 7}, {QStringLiteral("10 feet"), 10}};
    return laterals;
}

const QList<OilChartStore::Choice>& OilChartStore::efficiencies() {
    static const QList<Choice> efficiencies{{QStringLiteral("80%"), 80},
                                            {QStringLiteral("82%"), 82},
                                            {QStringLiteral("84%"), 84},
                                            {QStringLiteral("86%"), 86},
                                            {QStringLiteral("88%"), 88}};
    return efficiencies;
}

std::optional<QString> OilChartStore::valueColumn(int lateral, int height) {
    auto listed = [](const QList<Choice>& choices, int value) {
        for (const Choice& c : choices)
            if (c.data == value)
                return true;
        return false;
    };
    if (!listed(lateralLengths(), lateral) || !listed(ventHeights(), height))
        return std::nullopt;
    return QStringLiteral("a%1%2").arg(lateral).arg(height);
}

OilChartStore::OilChartStore(const QString& databasePath)
    : m_db(databasePath, Database::Mode::ReadOnly) {}

QList<Record> OilChartStore::linerValues(int lateral, int height, int efficiency) {
    const auto column = valueColumn(lateral, height);
    if (!column)
        return {};
    return m_db.query(QStringLiteral("SELECT Liner, ") + *column +
                          QStringLiteral(" AS returnData FROM OilFull WHERE SSE LIKE @sse"),
                      {{QStringLiteral("sse"), QString::number(efficiency)}});
}

bool OilChartStore::hasRows() {
    return !m_db.query(QStringLiteral("SELECT 1 FROM OilFull LIMIT 1")).isEmpty();
}
