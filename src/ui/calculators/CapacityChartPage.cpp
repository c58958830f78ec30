#include "ui/calculators/CapacityChartPage.h"

#include "core/calculators/CapacityChartPages.h"
#include "core/calculators/GasVentTables.h"
#include "platform/view/Application.h"
#include "ui/calculators/CapacityChartModel.h"
#include "ui/shell/Chrome.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using GasVentTables::Table;

namespace {
QLabel* paragraph(const QString& text, bool secondary) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (secondary)
        label->setProperty("secondary", true);
    return label;
}

QString keyLegend(Table table) {
    switch (table) {
    case Table::SingleDoubleWall:
    case Table::SingleWallConnector:
        return QStringLiteral("H: vent height, L: lateral length, in feet. ");
    case Table::ConnectorDoubleWall:
    case Table::ConnectorSingleWall:
        return QStringLiteral("H: vent height, R: connector rise, in feet. ");
    case Table::CommonDoubleWall:
    case Table::CommonSingleWall:
        return QStringLiteral("H: vent height in feet. FAN+FAN, FAN+NAT, NAT+NAT: the most combined input of the "
                              "two appliances, by their kinds. ");
    }
    return {};
}
} // namespace

CapacityChartPage::CapacityChartPage(const QString& screen)
    : m_table(new QTableView) {
    Chrome::chartMenu(this, false);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    addElement(page);

    const Storage& storage = Application::instance()->storage();
    const CapacityChartPages::Lookup lookup = CapacityChartPages::find(storage, screen);
    if (!lookup.entry) {
        QLabel* error = paragraph(lookup.error, false);
        error->setObjectName(QStringLiteral("lblChartError"));
        column->addWidget(error);
        column->addStretch(1);
        m_table->setParent(page);
        m_table->hide();
        return;
    }
    const CapacityChartEntry& m = *lookup.entry;
    setTitle(m.title);
    const GasVentTables::Chart chart =
        GasVentTables::chart(storage.path(Storage::Root::Install, QStringLiteral("gasVent.db")), m.table, m.diameters);

    const GasVentTables::Coverage coverage = GasVentTables::coverage(chart);
    if (coverage.entries == 0) {
        QLabel* none = paragraph(QStringLiteral("This page has no figures: none of its table's figures are in the "
                                                "app's data. Read them from %1.")
                                     .arg(chart.codeTables),
                                 false);
        none->setObjectName(QStringLiteral("lblCoverage"));
        none->setProperty("heading", true);
        column->addWidget(none);
    }
    column->addWidget(paragraph(m.description, false));
    m_table->setObjectName(QStringLiteral("chart"));
    if (coverage.entries == 0) {
        m_table->setParent(page);
        m_table->hide();
    } else {
        column->addWidget(paragraph(QStringLiteral("Capacities in thousands of Btu/h (MBH). ") + keyLegend(m.table) +
                                        QStringLiteral("From ") + chart.codeTables + QStringLiteral("."),
                                    true));
        QLabel* count = paragraph(QStringLiteral("This page shows %1 of the %2 figures of its table for these sizes "
                                                 "(NR counted as a figure).")
                                      .arg(coverage.entries)
                                      .arg(coverage.cells),
                                  true);
        count->setObjectName(QStringLiteral("lblCoverage"));
        column->addWidget(count);
        addChart(column, chart, coverage.shownColumns);
        if (!coverage.missing.isEmpty()) {
            QLabel* missing = paragraph(QStringLiteral("Not in the app's data, read them from the code table:\n") +
                                            coverage.missing.join(QLatin1Char('\n')),
                                        true);
            missing->setObjectName(QStringLiteral("lblMissing"));
            column->addWidget(missing);
        }
        column->addWidget(paragraph(
            QStringLiteral("NR: not recommended or not applicable in the code table. %1: not given here; read it "
                           "from the code table.")
                .arg(QString::fromUtf8(CapacityChartModel::notGiven)),
            true));
    }
    column->addWidget(paragraph(
        QStringLiteral("For listed Category I appliances (draft hood or fan-assisted, non-condensing) only. FAN: a "
                       "fan-assisted appliance, whose input must lie between FAN Min and FAN Max; NAT: a "
                       "natural-draft appliance with a draft hood. The code's rules around the table still apply: "
                       "connector length limits, reductions for elbows, offsets and corrugated liners, and no "
                       "reading beyond the table. The figures are taken from reprints of the code tables: check "
                       "them against the code book in force before you size a vent."),
        true));
    QLabel* sources = paragraph(QStringLiteral("Sources: %1, as reprinted in the 2018 IRC, the 2013 California "
                                               "Mechanical and Plumbing Codes, the codes' worked examples and Lennox "
                                               "furnace manuals.")
                                    .arg(chart.codeTables),
                                true);
    sources->setObjectName(QStringLiteral("lblSources"));
    column->addWidget(sources);
    if (coverage.entries == 0)
        column->addStretch(1);
}

void CapacityChartPage::addChart(QVBoxLayout* column, const GasVentTables::Chart& chart, const QList<int>& shown) {
    m_table->setModel(new CapacityChartModel(chart, shown, m_table));
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(36);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultSectionSize(58);
    for (int key = 0; key < chart.keyHeadings.size(); ++key)
        m_table->horizontalHeader()->resizeSection(key, 46);
    column->addWidget(m_table, 1);
}
