#include "core/calculators/GasVentTables.h"

#include "core/calculators/Numbers.h"
#include "platform/Database.h"

#include <QMap>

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
    const QStringList fan{"fan_min", "fan_max", "nat_max"};
    const QStringList fanHeadings{"FAN Min", "FAN Max", "NAT Max"};
    const QStringList common{"fan_fan", "fan_nat", "nat_nat"};
    const QStringList commonHeadings{"FAN+FAN", "FAN+NAT", "NAT+NAT"};
    switch (table) {
    case Table::SingleDoubleWall:
        return {singleSql,
                "double-wall",
                {"height_ft", "lateral_ft"},
                {"H (ft)", "L (ft)"},
                fan,
                fanHeadings,
                "IFGC Table 504.2(1), NFPA 54 Table 13.1(a)"};
    case Table::SingleWallConnector:
        return {singleSql,
                "single-wall-connector",
                {"height_ft", "lateral_ft"},
                {"H (ft)", "L (ft)"},
                fan,
                fanHeadings,
                "IFGC Table 504.2(2), NFPA 54 Table 13.1(b)"};
    case Table::ConnectorDoubleWall:
        return {connectorSql,
                "double-wall",
                {"height_ft", "rise_ft"},
                {"H (ft)", "R (ft)"},
                fan,
                fanHeadings,
                "IFGC Table 504.3(1), NFPA 54 Table 13.2(a), vent connector capacity"};
    case Table::ConnectorSingleWall:
        return {connectorSql,
                "single-wall",
                {"height_ft", "rise_ft"},
                {"H (ft)", "R (ft)"},
                fan,
                fanHeadings,
                "IFGC Table 504.3(2), NFPA 54 Table 13.2(b), vent connector capacity"};
    case Table::CommonDoubleWall:
        return {commonSql,
                "double-wall",
                {"height_ft"},
                {"H (ft)"},
                common,
                commonHeadings,
                "IFGC Table 504.3(1), NFPA 54 Table 13.2(a), common vent capacity"};
    case Table::CommonSingleWall:
        return {commonSql,
                "single-wall",
                {"height_ft"},
                {"H (ft)"},
                common,
                commonHeadings,
                "IFGC Table 504.3(2), NFPA 54 Table 13.2(b), common vent capacity"};
    }
    return {};
}
} // namespace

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
        const QList<Record> rows = db.query(s.sql, {{"key", s.key}, {"diameter", diameters[group]}});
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
