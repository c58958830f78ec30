#pragma once

#include "core/calculators/GasVentTables.h"

#include <QAbstractTableModel>

// A gas vent capacity chart as a table: the grid keys first, then the capacity columns it is given
// to show, in the chart's order. A cell the data does not give shows a dash; "NR" shows as it is.
class CapacityChartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr const char* notGiven = "\u2013";

    CapacityChartModel(GasVentTables::Chart chart, QList<int> shownColumns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;

    GasVentTables::Chart m_chart;
    QList<int> m_shownColumns;
};
