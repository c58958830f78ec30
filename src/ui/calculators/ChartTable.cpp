#include "ui/calculators/ChartTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QScroller>

namespace {
const int rowPixels = 32;
const int keyWidth = 46;
const int valueWidth = 58;
} // namespace

ChartTable::ChartTable(int keyColumns, QAbstractItemModel* model, QWidget* parent)
    : QTableView(parent)
    , m_keyColumns(keyColumns)
    , m_keys(new QTableView(this)) {
    setObjectName(QStringLiteral("chart"));
    m_keys->setObjectName(QStringLiteral("chartKeys"));
    setModel(model);
    m_keys->setModel(model);
    for (QTableView* view : {static_cast<QTableView*>(this), m_keys}) {
        setUp(view);
        for (int key = 0; key < keyColumns; ++key)
            view->horizontalHeader()->resizeSection(key, keyWidth);
    }
    for (int column = keyColumns; column < model->columnCount(); ++column)
        m_keys->setColumnHidden(column, true);
    m_keys->setFocusPolicy(Qt::NoFocus);
    m_keys->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_keys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_keys->setStyleSheet(QStringLiteral("QTableView#chartKeys { border: none; border-right: 1px solid #D6D0C6; }"));

    // Both views show the same rows at the same height.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_keys->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_keys->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(m_keys->viewport(), QScroller::LeftMouseButtonGesture);
    viewport()->stackUnder(m_keys);
    m_keys->show();
    placeKeys();
}

void ChartTable::setUp(QTableView* view) {
    view->setAlternatingRowColors(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(rowPixels);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setDefaultSectionSize(valueWidth);
}

int ChartTable::keysWidth() const {
    int width = 0;
    for (int key = 0; key < m_keyColumns; ++key)
        width += columnWidth(key);
    return width;
}

void ChartTable::placeKeys() {
    m_keys->setGeometry(frameWidth(), frameWidth(), keysWidth() + 1,
                        viewport()->height() + horizontalHeader()->height());
}

void ChartTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeKeys();
}

void ChartTable::updateGeometries() {
    QTableView::updateGeometries();
    placeKeys();
}
