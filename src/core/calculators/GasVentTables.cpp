#include "core/calculators/GasVentTables.h"

#include "core/calculators/Numbers.h"
#include "platform/Database.h"

#include <QMap>

#include <algorithm>

namespace GasVentTables {
namespace {
struct Source {
    QString sql;
    QString key;
    QStringList keyColumns;
    QStringList keyHeadings;
    QStringList valueColumns;
    QStringList valueHeadings;
    QString codeTables;
};

const QString singleSql =
    QStringLiteral("SELECT height_ft, lateral_ft, fan_min, fan_max, nat_max FROM single_appliance "
                   "WHERE \"table\" = :key AND diameter_in = :diameter ORDER BY rowid");
const QString connectorSql =
    QStringLiteral("SELECT height_ft, rise_ft, fan_min, fan_max, nat_max FROM multi_appliance_connector "
                   "WHERE connector = :key AND diameter_in = :diameter ORDER BY rowid");
const QString commonSql = QStringLiteral("SELECT height_ft, fan_fan, fan_nat, nat_nat FROM multi_appliance_common "
                                         "WHERE connector = :key AND diameter_in = :diameter ORDER BY rowid");

Source source(Table table) {
    const QStringList fan{QStringLiteral("fan_min"), QStringLiteral("fan_max"), QStringLiteral("nat_max")};
    const QStringList fanHeadings{QStringLiteral("FAN Min"), QStringLiteral("FAN Max"), QStringLiteral("NAT Max")};
    const QStringList common{QStringLiteral("fan_fan"), QStringLiteral("fan_nat"), QStringLiteral("nat_nat")};
    const QStringList commonHeadings{QStringLiteral("FAN+FAN"), QStringLiteral("FAN+NAT"), QStringLiteral("NAT+NAT")};
    switch (table) {
    case Table::SingleDoubleWall:
        return {singleSql,
                QStringLiteral("double-wall"),
                {QStringLiteral("height_ft"), QStringLiteral("lateral_ft")},
                {QStringLiteral("H (ft)"), QStringLiteral("L (ft)")},
                fan,
                fanHeadings,
                QStringLiteral("IFGC Table 504.2(1), NFPA 54 Table 13.1(a)")};
    case Table::SingleWallConnector:
        return {singleSql,
                QStringLiteral("single-wall-connector"),
                {QStringLiteral("height_ft"), QStringLiteral("lateral_ft")},
                {QStringLiteral("H (ft)"), QStringLiteral("L (ft)")},
                fan,
                fanHeadings,
                QStringLiteral("IFGC Table 504.2(2), NFPA 54 Table 13.1(b)")};
    case Table::ConnectorDoubleWall:
        return {connectorSql,
                QStringLiteral("double-wall"),
                {QStringLiteral("height_ft"), QStringLiteral("rise_ft")},
                {QStringLiteral("H (ft)"), QStringLiteral("R (ft)")},
                fan,
                fanHeadings,
                QStringLiteral("IFGC Table 504.3(1), NFPA 54 Table 13.2(a), vent connector capacity")};
    case Table::ConnectorSingleWall:
        return {connectorSql,
                QStringLiteral("single-wall"),
                {QStringLiteral("height_ft"), QStringLiteral("rise_ft")},
                {QStringLiteral("H (ft)"), QStringLiteral("R (ft)")},
                fan,
                fanHeadings,
                QStringLiteral("IFGC Table 504.3(2), NFPA 54 Table 13.2(b), vent connector capacity")};
    case Table::CommonDoubleWall:
        return {commonSql,
                QStringLiteral("double-wall"),
                {QStringLiteral("height_ft")},
                {QStringLiteral("H (ft)")},
                common,
                commonHeadings,
                QStringLiteral("IFGC Table 504.3(1), NFPA 54 Table 13.2(a), common vent capacity")};
    case Table::CommonSingleWall:
        return {commonSql,
                QStringLiteral("single-wall"),
                {QStringLiteral("height_ft")},
                {QStringLiteral("H (ft)")},
                common,
                commonHeadings,
                QStringLiteral("IFGC Table 504.3(2), NFPA 54 Table 13.2(b), common vent capacity")};
    }
    return {};
}
} // namespace

namespace {
// "a", "a and b", "a, b and c".
QString spoken(QStringList items) {
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
} // namespace

Coverage coverage(const Chart& chart) {
    Coverage result;
    const int perDiameter = int(chart.valueHeadings.size());
    const int columns = int(chart.diameters.size()) * perDiameter;
    // For each heading, the diameters whose column of that heading is empty throughout.
    QList<QList<int>> emptyDiameters(perDiameter);
    for (int column = 0; column < columns; ++column) {
        int filled = 0;
        for (const QStringList& row : chart.cells)
            filled += row.value(column).isEmpty() ? 0 : 1;
        result.entries += filled;
        result.cells += int(chart.cells.size());
        if (filled > 0)
            result.shownColumns << column;
        else
            emptyDiameters[column % perDiameter] << chart.diameters[column / perDiameter];
    }
    QList<QPair<QList<int>, QStringList>> groups;
    for (int heading = 0; heading < perDiameter; ++heading) {
        const QList<int>& diameters = emptyDiameters[heading];
        if (diameters.isEmpty())
            continue;
        auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == diameters; });
        if (same == groups.end())
            groups.append({diameters, {chart.valueHeadings[heading]}});
        else
            same->second << chart.valueHeadings[heading];
    }
    for (const auto& [diameters, headings] : groups) {
        QStringList sizes;
        for (int d : diameters)
            sizes << QString::number(d);
        const QString where =
            diameters == chart.diameters ? QStringLiteral("this vent") : spoken(sizes) + QStringLiteral(" in.");
        result.missing << QStringLiteral("%1 for %2: %3").arg(spoken(headings), where, chart.codeTables);
    }
    return result;
}

Chart chart(const QString& databasePath, Table table, const QList<int>& diameters) {
    const Source s = source(table);
    Chart result;
    result.keyHeadings = s.keyHeadings;
    result.valueHeadings = s.valueHeadings;
    result.diameters = diameters;
    result.codeTables = s.codeTables;

    Database db(databasePath, Database::Mode::ReadOnly);
    // Rows are matched on their grid keys, so every diameter's cells land in the same row.
    QMap<QStringList, int> rowOfKeys;
    for (int group = 0; group < diameters.size(); ++group) {
        const QList<Record> rows =
            db.query(s.sql, {{QStringLiteral("key"), s.key}, {QStringLiteral("diameter"), diameters[group]}});
        for (const Record& row : rows) {
            QStringList keys;
            for (const QString& column : s.keyColumns)
                keys << Numbers::fieldText(row.value(column));
            if (!rowOfKeys.contains(keys)) {
                rowOfKeys.insert(keys, int(result.keys.size()));
                result.keys << keys;
                result.cells << QStringList(diameters.size() * s.valueColumns.size());
            }
            QStringList& cells = result.cells[rowOfKeys.value(keys)];
            for (int v = 0; v < s.valueColumns.size(); ++v)
                cells[group * s.valueColumns.size() + v] = Numbers::fieldText(row.value(s.valueColumns[v]));
        }
    }
    return result;
}

} // namespace GasVentTables
