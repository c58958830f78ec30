#include "ui/calculators/oilLiningCharts.h"

#include "core/calculators/OilChartStore.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/calculators/SSEInfo.h"
#include "ui/calculators/myIRoil.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QList<Record> choiceRows(const QList<OilChartStore::Choice>& choices) {
    QList<Record> rows;
    for (const auto& choice : choices)
        rows << Record{{QStringLiteral("label"), choice.label}, {QStringLiteral("data"), choice.data}};
    return rows;
}

DropDownList* chooser(const QString& id, const QList<OilChartStore::Choice>& choices, const QString& prompt) {
    auto* list = new DropDownList(id);
    list->setRows(choiceRows(choices));
    list->setPrompt(prompt);
    return list;
}

// Room for three rows of the result list when the page is scrolled to it.
const int minimumListHeight = 3 * 56;

int chosen(const DropDownList* list) {
    return list->selectedItem()->value(QStringLiteral("data")).toInt();
}
} // namespace

oilLiningCharts::oilLiningCharts()
    : m_cmboHeight(chooser(QStringLiteral("cmboHeight"), OilChartStore::ventHeights(), QStringLiteral("Vent height")))
    , m_cmboLateral(
          chooser(QStringLiteral("cmboLateral"), OilChartStore::lateralLengths(), QStringLiteral("Lateral length")))
    , m_cmboSse(chooser(QStringLiteral("cmboSse"), OilChartStore::efficiencies(), QStringLiteral("Efficiency")))
    , m_li(new ItemList)
    , m_note(new QLabel) {
    setTitle(QStringLiteral("Oil Lining Charts"));
    Chrome::standard(this);

    // Captions stand over their lists so that both keep the phone's width; a low window scrolls.
    auto* page = new Page;
    QVBoxLayout* column = page->column();
    const QList<QPair<QString, DropDownList*>> lists{{QStringLiteral("Vent height:"), m_cmboHeight},
                                                     {QStringLiteral("Lateral length:"), m_cmboLateral},
                                                     {QStringLiteral("Steady-state efficiency:"), m_cmboSse}};
    for (const auto& [caption, list] : lists) {
        auto* label = new QLabel(caption);
        label->setWordWrap(true);
        column->addWidget(label);
        column->addWidget(list);
        connect(list, &DropDownList::changed, this, &oilLiningCharts::sse_changeHandler);
    }

    auto* efficiency = new QHBoxLayout;
    auto* icon = new QToolButton;
    icon->setIcon(assetIcon(QStringLiteral("icons/calc/calculator.png")));
    icon->setIconSize(QSize(40, 40));
    icon->setAutoRaise(true);
    icon->setMinimumSize(56, 56);
    icon->setObjectName(QStringLiteral("efficiencyIcon"));
    connect(icon, &QToolButton::clicked, this, &oilLiningCharts::openEfficiency_clickHandler);
    auto* button = new QPushButton(QStringLiteral("Work out the efficiency"));
    button->setObjectName(QStringLiteral("efficiencyButton"));
    connect(button, &QPushButton::clicked, this, &oilLiningCharts::openEfficiency_clickHandler);
    efficiency->addWidget(icon);
    efficiency->addWidget(button, 1);
    column->addLayout(efficiency);

    auto* headings = new QHBoxLayout;
    headings->setContentsMargins(12, 0, 12, 0);
    auto* liner = new QLabel(QStringLiteral("Liner"));
    auto* value = new QLabel(QStringLiteral("Chart value"));
    value->setAlignment(Qt::AlignRight);
    headings->addWidget(liner, 1);
    headings->addWidget(value, 1);
    column->addLayout(headings);

    m_li->setObjectName(QStringLiteral("li"));
    m_li->setRenderer([](const Record& row, int) { return new myIRoil(row); });
    m_li->setMinimumHeight(minimumListHeight);
    column->addWidget(m_li, 1);

    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);
    setTextLook(m_note, TextLook::Secondary);
    m_note->hide();
    column->addWidget(m_note);
    column->addWidget(SourcesLine::make(QStringLiteral("oilLiningCharts")));
    addElement(page);
}

oilLiningCharts::~oilLiningCharts() = default;

void oilLiningCharts::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Oil Charts"));
}

void oilLiningCharts::activate() {
    openDB();
}

void oilLiningCharts::deactivate() {
    closeDB();
}

void oilLiningCharts::openDB() {
    m_store = std::make_unique<OilChartStore>(
        Application::instance()->storage().path(Storage::Root::Install, QStringLiteral("oilFull.db")));
    const bool empty = !m_store->isOpen() || !m_store->hasRows();
    m_note->setText(empty ? QStringLiteral("The oil liner chart values are not included in this version of the app: "
                                           "size the liner from the appliance maker's instructions or NFPA 31.")
                          : QString());
    m_note->setVisible(empty);
}

void oilLiningCharts::closeDB() {
    m_store.reset();
}

void oilLiningCharts::sse_changeHandler() {
    if (!m_store || !m_cmboHeight->hasSelection() || !m_cmboLateral->hasSelection() || !m_cmboSse->hasSelection())
        return;
    m_li->setRows(m_store->linerValues(chosen(m_cmboLateral), chosen(m_cmboHeight), chosen(m_cmboSse)));
}

void oilLiningCharts::openEfficiency_clickHandler() {
    navigator()->push<SSEInfo>();
}
