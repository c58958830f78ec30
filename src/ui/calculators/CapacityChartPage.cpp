#include "ui/calculators/CapacityChartPage.h"

#include "core/calculators/GasVentTables.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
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

struct CapacityChartPage::Member {
    QString name;
    QString title;
    Table table;
    QList<int> diameters;
    QString description;
};

const CapacityChartPage::Member& CapacityChartPage::member(const QString& name) {
    static const QString single = QStringLiteral("One appliance on a Type B double-wall vent, ");
    static const QString multi = QStringLiteral("Two or more appliances on a Type B double-wall common vent: ");
    static const QList<Member> members{
        {"sasw34Chart",
         "Single Wall 3\"-4\"",
         Table::SingleWallConnector,
         {3, 4},
         single + "single-wall metal connector, 3 and 4 in. vent"},
        {"sasw56Chart",
         "Single Wall 5\"- 6\"",
         Table::SingleWallConnector,
         {5, 6},
         single + "single-wall metal connector, 5 and 6 in. vent"},
        {"sasw78Chart",
         "Single Wall 7\"- 8\"",
         Table::SingleWallConnector,
         {7, 8},
         single + "single-wall metal connector, 7 and 8 in. vent"},
        {"sadw34Chart",
         "Double Wall 3\"-4\"",
         Table::SingleDoubleWall,
         {3, 4},
         single + "double-wall connector, 3 and 4 in. vent"},
        {"sadw56Chart",
         "Double Wall 5\"- 6\"",
         Table::SingleDoubleWall,
         {5, 6},
         single + "double-wall connector, 5 and 6 in. vent"},
        {"sadw78Chart",
         "Double Wall 7\"- 8\"",
         Table::SingleDoubleWall,
         {7, 8},
         single + "double-wall connector, 7 and 8 in. vent"},
        {"masw34Chart",
         "Single Wall 3\"- 4\"",
         Table::ConnectorSingleWall,
         {3, 4},
         multi + "vent connector capacity, single-wall metal connectors of 3 and 4 in."},
        {"masw56Chart",
         "Single Wall 5\"- 6\"",
         Table::ConnectorSingleWall,
         {5, 6},
         multi + "vent connector capacity, single-wall metal connectors of 5 and 6 in."},
        {"masw78Chart",
         "Single Wall 7\"- 8\"",
         Table::ConnectorSingleWall,
         {7, 8},
         multi + "vent connector capacity, single-wall metal connectors of 7 and 8 in."},
        {"madw34Chart",
         "Double Wall 3\"-4\"",
         Table::ConnectorDoubleWall,
         {3, 4},
         multi + "vent connector capacity, double-wall connectors of 3 and 4 in."},
        {"madw56Chart",
         "Double Wall 5\"- 6\"",
         Table::ConnectorDoubleWall,
         {5, 6},
         multi + "vent connector capacity, double-wall connectors of 5 and 6 in."},
        {"madw78Chart",
         "Double Wall 7\"- 8\"",
         Table::ConnectorDoubleWall,
         {7, 8},
         multi + "vent connector capacity, double-wall connectors of 7 and 8 in."},
        {"swcvChart",
         "Single Wall Connector",
         Table::CommonSingleWall,
         {4, 5, 6, 7, 8},
         multi + "common vent capacity with single-wall metal connectors, 4 to 8 in. common vent"},
        {"dwcvChart",
         "Double Wall Connector",
         Table::CommonDoubleWall,
         {4, 5, 6, 7, 8},
         multi + "common vent capacity with double-wall connectors, 4 to 8 in. common vent"},
    };
    for (const Member& m : members)
        if (m.name == name)
            return m;
    return members.first();
}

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

CapacityChartPage::CapacityChartPage(const QString& name) {
    const Member& m = member(name);
    setTitle(m.title);
    Chrome::chartMenu(this, false);

    const QString database =
        Application::instance()->storage().path(Storage::Root::Install, QStringLiteral("gasVent.db"));
    const GasVentTables::Chart chart = GasVentTables::chart(database, m.table, m.diameters);

    auto* notes = new QWidget;
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->setSpacing(8);
    noteColumn->addWidget(paragraph(m.description + QStringLiteral("."), false));
    noteColumn->addWidget(paragraph(QStringLiteral("Capacities in thousands of Btu/h (MBH). ") + keyLegend(m.table) +
                                        QStringLiteral("From ") + chart.codeTables + QStringLiteral("."),
                                    true));

    m_table = new ChartTable(int(chart.keyHeadings.size()), new CapacityChartModel(chart, this));

    auto* footnotes = new QWidget;
    auto* footnoteColumn = new QVBoxLayout(footnotes);
    footnoteColumn->setContentsMargins(0, 0, 0, 0);
    footnoteColumn->setSpacing(8);
    footnoteColumn->addWidget(paragraph(
        QStringLiteral("NR: not recommended or not applicable in the code table. %1: not given here; read it from "
                       "the code table.")
            .arg(QString::fromUtf8(CapacityChartModel::notGiven)),
        true));
    footnoteColumn->addWidget(paragraph(
        QStringLiteral("For listed Category I appliances (draft hood or fan-assisted, non-condensing) only. FAN: a "
                       "fan-assisted appliance, whose input must lie between FAN Min and FAN Max; NAT: a "
                       "natural-draft appliance with a draft hood. The code's rules around the table still apply: "
                       "connector length limits, reductions for elbows, offsets and corrugated liners, and no "
                       "reading beyond the table. The figures are taken from reprints of the code tables: check "
                       "them against the code book in force before you size a vent."),
        true));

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
    if (event->type() == QEvent::Resize && watched == m_arrangement->parentWidget())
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
