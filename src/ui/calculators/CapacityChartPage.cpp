#include "ui/calculators/CapacityChartPage.h"

#include "core/calculators/CapacityChartPages.h"
#include "core/calculators/GasVentTables.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Style.h"
#include "ui/calculators/CapacityChartModel.h"
#include "ui/calculators/ChartTable.h"
#include "ui/shell/Chrome.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using GasVentTables::Table;

namespace {
// The part of an upright screen left to the notes around the chart, where a drag scrolls the page.
const int scrollStrip = 96;
} // namespace

namespace {
QLabel* paragraph(const QString& text, bool secondary) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (secondary)
        setTextLook(label, TextLook::Secondary);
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

CapacityChartPage::CapacityChartPage(const QString& screen) {
    Chrome::chartMenu(this, false);
    const Storage& storage = Application::instance()->storage();
    const CapacityChartPages::Lookup lookup = CapacityChartPages::find(storage, screen);
    if (!lookup.entry) {
        showMissingChart(lookup.error);
        return;
    }
    const CapacityChartEntry& m = *lookup.entry;
    setTitle(m.title);
    const GasVentTables::Chart chart =
        GasVentTables::chart(storage.path(Storage::Root::Install, QStringLiteral("gasVent.db")), m.table, m.diameters);

    const GasVentTables::Coverage coverage = GasVentTables::coverage(chart);

    auto* notes = new QWidget;
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->setSpacing(8);
    auto* footnotes = new QWidget;
    auto* footnoteColumn = new QVBoxLayout(footnotes);
    footnoteColumn->setContentsMargins(0, 0, 0, 0);
    footnoteColumn->setSpacing(8);
    if (coverage.entries == 0) {
        QLabel* none = paragraph(QStringLiteral("This page has no figures: none of its table's figures are in the "
                                                "app's data. Read them from %1.")
                                     .arg(chart.codeTables),
                                 false);
        none->setObjectName(QStringLiteral("lblCoverage"));
        setTextLook(none, TextLook::Heading);
        noteColumn->addWidget(none);
    }
    noteColumn->addWidget(paragraph(m.description, false));

    m_table = new ChartTable(int(chart.keyHeadings.size()), new CapacityChartModel(chart, coverage.shownColumns, this));
    if (coverage.entries == 0) {
        m_table->hide();
    } else {
        noteColumn->addWidget(paragraph(QStringLiteral("Capacities in thousands of Btu/h (MBH). ") +
                                            keyLegend(m.table) + QStringLiteral("From ") + chart.codeTables +
                                            QStringLiteral("."),
                                        true));
        QLabel* count = paragraph(QStringLiteral("This page shows %1 of the %2 figures of its table for these sizes "
                                                 "(NR counted as a figure).")
                                      .arg(coverage.entries)
                                      .arg(coverage.cells),
                                  true);
        count->setObjectName(QStringLiteral("lblCoverage"));
        noteColumn->addWidget(count);
        if (!coverage.missing.isEmpty()) {
            QLabel* missing = paragraph(QStringLiteral("Not in the app's data, read them from the code table:\n") +
                                            coverage.missing.join(QLatin1Char('\n')),
                                        true);
            missing->setObjectName(QStringLiteral("lblMissing"));
            footnoteColumn->addWidget(missing);
        }
        footnoteColumn->addWidget(paragraph(
            QStringLiteral("NR: not recommended or not applicable in the code table. %1: not given here; read it "
                           "from the code table.")
                .arg(QString::fromUtf8(CapacityChartModel::notGiven)),
            true));
    }
    footnoteColumn->addWidget(paragraph(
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
    footnoteColumn->addWidget(sources);

    m_notes = new Page;
    m_notes->column()->addWidget(notes);
    m_notes->column()->addWidget(footnotes);
    m_notes->column()->addStretch(1);
    auto* arrangement = new QWidget;
    arrangement->setObjectName(QStringLiteral("chartArrangement"));
    m_arrangement = new QHBoxLayout(arrangement);
    m_arrangement->setContentsMargins(0, 0, 0, 0);
    m_arrangement->setSpacing(0);
    m_arrangement->addWidget(m_notes, 1);
    arrangement->installEventFilter(this);
    addElement(arrangement);
}

QTableView* CapacityChartPage::table() const {
    return m_table;
}

bool CapacityChartPage::eventFilter(QObject* watched, QEvent* event) {
    if (m_arrangement && event->type() == QEvent::Resize && watched == m_arrangement->parentWidget())
        arrangeFor(static_cast<QResizeEvent*>(event)->size());
    return View::eventFilter(watched, event);
}

// Upright, the chart stands between its notes and footnotes in one scrolling column, as tall as
// the screen leaves after a strip that still scrolls the column; turned, the notes scroll in a
// column of their own beside a chart of the full height.
void CapacityChartPage::arrangeFor(const QSize& area) {
    const bool turned = area.width() > area.height();
    QVBoxLayout* column = m_notes->column();
    if (turned) {
        column->removeWidget(m_table);
        m_table->setMinimumHeight(0);
        m_table->setMaximumHeight(QWIDGETSIZE_MAX);
        m_arrangement->addWidget(m_table, 3);
        m_arrangement->setStretchFactor(m_notes, 2);
        m_arrangement->setContentsMargins(0, 12, 12, 12);
    } else {
        m_arrangement->removeWidget(m_table);
        column->insertWidget(1, m_table);
        m_table->setFixedHeight(area.height() - scrollStrip);
        m_arrangement->setStretchFactor(m_notes, 1);
        m_arrangement->setContentsMargins(0, 0, 0, 0);
    }
}

void CapacityChartPage::showMissingChart(const QString& error) {
    auto* page = new Page;
    QLabel* label = paragraph(error, false);
    label->setObjectName(QStringLiteral("lblChartError"));
    page->column()->addWidget(label);
    page->column()->addStretch(1);
    addElement(page);
}
