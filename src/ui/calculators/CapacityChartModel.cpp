#include "ui/calculators/CapacityChartModel.h"

#include <QColor>

CapacityChartModel::CapacityChartModel(GasVentTables::Chart chart, QList<int> shownColumns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_chart(std::move(chart))
    , m_shownColumns(std::move(shownColumns)) {}

int CapacityChartModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_chart.keys.size());
}

int CapacityChartModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_chart.keyHeadings.size() + m_shownColumns.size());
}

QString CapacityChartModel::cellText(int row, int column) const {
    const int keyColumns = int(m_chart.keyHeadings.size());
    if (column < keyColumns)
        return m_chart.keys[row][column];
    const QString cell = m_chart.cells[row][m_shownColumns[column - keyColumns]];
    return cell.isEmpty() ? QString::fromUtf8(notGiven) : cell;
}

QVariant CapacityChartModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return index.column() < m_chart.keyHeadings.size() ? QColor(0x4A, 0x4A, 0x4A) : QColor(0x1B, 0x1B, 0x1B);
    default:
        return {};
    }
}

QVariant CapacityChartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int keyColumns = int(m_chart.keyHeadings.size());
    // Three short lines ("4 in", "FAN", "Max") keep the columns narrow enough for a phone.
    if (section < keyColumns)
        return QStringLiteral("\n") +
               QString(m_chart.keyHeadings[section]).replace(QLatin1Char(' '), QLatin1Char('\n'));
    const int value = m_shownColumns[section - keyColumns];
    const int group = value / int(m_chart.valueHeadings.size());
    QString heading = m_chart.valueHeadings[value % m_chart.valueHeadings.size()];
    heading.replace(QLatin1Char(' '), QLatin1Char('\n'));
    heading.replace(QLatin1Char('+'), QStringLiteral("+\n"));
    return QStringLiteral("%1 in\n").arg(m_chart.diameters[group]) + heading;
}
