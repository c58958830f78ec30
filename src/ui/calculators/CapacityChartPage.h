#pragma once

#include "platform/view/View.h"

class ChartTable;
class Page;
class QHBoxLayout;
class QTableView;

// A gas vent capacity chart page: the chart of its member (table in the .cpp) from gasVent.db,
// with its code tables, conditions and footnotes, and the BTU reduction calculator one tap away.
class CapacityChartPage : public View {
    Q_OBJECT
public:
    QTableView* table() const;

protected:
    explicit CapacityChartPage(const QString& member);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Member;
    static const Member& member(const QString& name);
    void arrangeFor(const QSize& area);

    ChartTable* m_table;
    Page* m_notes;
    QHBoxLayout* m_arrangement;
};
