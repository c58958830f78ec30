#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Category I gas vent capacity tables of gasVent.db, laid out as charts: one row per grid row
// (height, and lateral or connector rise), one group of capacity columns per diameter.
namespace GasVentTables {

enum class Table {
    // Single appliance, Type B double-wall vent with a double-wall connector (IFGC 504.2(1)).
    SingleDoubleWall,
    // Single appliance, Type B double-wall vent with a single-wall metal connector (IFGC 504.2(2)).
    SingleWallConnector,
    // Multiple appliances, vent connector capacity, double-wall connectors (IFGC 504.3(1)).
    ConnectorDoubleWall,
    // Multiple appliances, vent connector capacity, single-wall metal connectors (IFGC 504.3(2)).
    ConnectorSingleWall,
    // Multiple appliances, common vent capacity, double-wall connectors (IFGC 504.3(1)).
    CommonDoubleWall,
    // Multiple appliances, common vent capacity, single-wall metal connectors (IFGC 504.3(2)).
    CommonSingleWall,
};

// A cell as the data holds it: a number's text, "NR", or empty where the value is not known.
struct Chart {
    QStringList keyHeadings;
    QStringList valueHeadings;
    QList<int> diameters;
    QList<QStringList> keys;
    QList<QStringList> cells;
    QString codeTables;
};

// How much of its code table a chart holds.
struct Coverage {
    // The value columns (positions in a row of cells) that hold at least one entry.
    QList<int> shownColumns;
    // For the columns without any entry, grouped by heading: which they are and the code table
    // that holds them ("NAT Max for this vent: IFGC Table 504.2(1), NFPA 54 Table 13.1(a)").
    QStringList missing;
    // The cells that hold a figure or NR, and all value cells of the chart's grid.
    int entries = 0;
    int cells = 0;
};
Coverage coverage(const Chart& chart);

// Reads the chart for the given diameters (all rows of a diameter missing from the file stay
// empty). An unreadable file gives a chart without rows.
Chart chart(const QString& databasePath, Table table, const QList<int>& diameters);

} // namespace GasVentTables
