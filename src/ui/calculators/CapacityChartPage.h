#pragma once

#include "platform/view/View.h"

class ChartTable;
class Page;
class QHBoxLayout;
class QTableView;

// A gas vent capacity chart page: the chart that charts/capacity-charts.json gives for its screen
// class, read from gasVent.db, with its code tables, conditions and footnotes, and the BTU
// reduction calculator one tap away. A page without an entry says so instead of a chart.
class CapacityChartPage : public View {
    Q_OBJECT
public:
    QTableView* table() const;

protected:
    explicit CapacityChartPage(const QString& screen);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMissingChart(const QString& error);
    void arrangeFor(const QSize& area);

    ChartTable* m_table = nullptr;
    Page* m_notes = nullptr;
    QHBoxLayout* m_arrangement = nullptr;
};
