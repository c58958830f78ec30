#pragma once

#include "platform/view/View.h"

class QTableView;

// A gas vent capacity chart page: the chart of its member (table in the .cpp) from gasVent.db,
// with its code tables, conditions and footnotes, and the BTU reduction calculator one tap away.
class CapacityChartPage : public View {
    Q_OBJECT
public:
    QTableView* table() const { return m_table; }

protected:
    explicit CapacityChartPage(const QString& member);

private:
    struct Member;
    static const Member& member(const QString& name);

    QTableView* m_table;
};
