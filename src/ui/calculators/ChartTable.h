#pragma once

#include <QTableView>

// A capacity chart's table: the headings stay at the top while the rows scroll, and the first
// key columns (H, L or R) stay at the left while the capacities scroll sideways beneath them.
class ChartTable : public QTableView {
    Q_OBJECT
public:
    ChartTable(int keyColumns, QAbstractItemModel* model, QWidget* parent = nullptr);

    // The view that holds the key columns over the left edge of the chart.
    QTableView* keys() const { return m_keys; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    static void setUp(QTableView* view);
    int keysWidth() const;
    void placeKeys();

    int m_keyColumns;
    QTableView* m_keys;
};
