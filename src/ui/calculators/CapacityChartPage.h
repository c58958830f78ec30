#pragma once

#include "core/calculators/GasVentTables.h"
#include "platform/view/View.h"

class QTableView;
class QVBoxLayout;

// A gas vent capacity chart page: the chart that charts/capacity-charts.json gives for its screen
// class, read from gasVent.db, with its code tables, conditions and footnotes, and the BTU
// reduction calculator one tap away. A page without an entry says so instead of a chart.
class CapacityChartPage : public View {
    Q_OBJECT
public:
    QTableView* table() const { return m_table; }

protected:
    explicit CapacityChartPage(const QString& screen);

private:
    void addChart(QVBoxLayout* column, const GasVentTables::Chart& chart, const QList<int>& shownColumns);

    QTableView* m_table;
};
