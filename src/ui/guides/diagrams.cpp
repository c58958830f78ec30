#include "ui/guides/diagrams.h"

#include "platform/controls/Page.h"
#include "platform/view/Navigator.h"
#include "ui/guides/Cutaway.h"
#include "ui/guides/Cutawaypre.h"
#include "ui/guides/DynamicLoading.h"
#include "ui/guides/PressureZones.h"
#include "ui/guides/Rule2310.h"
#include "ui/guides/commonLeaking.h"
#include "ui/guides/roundLinersDia.h"
#include "ui/guides/topDampers.h"
#include "ui/shell/Chrome.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString portrait = QStringLiteral("portrait");
// The share of the column that the three buttons of both layouts take in portrait.
const double narrowShare = 0.9;
} // namespace

diagrams::diagrams() {
    setTitle(QStringLiteral("Diagram Library"));
    Chrome::standard(this);

    auto* page = new Page;
    m_column = page->column();
    m_btnDynamicLoading = makeButton(QStringLiteral("btnDynamicLoading"), QStringLiteral("Dynamic Wind Loading"),
                                     &diagrams::btnDynamicLoading_clickHandler);
    m_btnStackEffect = makeButton(QStringLiteral("btnStackEffect"), QStringLiteral("House Stack Effect"),
                                  &diagrams::btnStackEffect_clickHandler);
    m_btnLeaking = makeButton(QStringLiteral("btnLeaking"), QStringLiteral("Leaks in Chimneys"), &diagrams::r);
    addElement(page);

    declareOrientationStates(portrait);
}

QPushButton* diagrams::makeButton(const QString& id, const QString& caption, void (diagrams::*handler)()) {
    auto* button = new QPushButton(caption);
    button->setObjectName(id);
    button->setMinimumHeight(56);
    button->hide();
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void diagrams::buildState(const QString& state) {
    if (state == portrait) {
        m_spacer = new QWidget;
        m_spacer->setObjectName(QStringLiteral("spacer"));
        m_spacer->setFixedHeight(24);
        m_spacer->hide();
        m_btn2310rule = makeButton(QStringLiteral("btn2310rule"), QStringLiteral("2-3-10 Rule"),
                                   &diagrams::btn2310rule_clickHandler);
        m_btnMore = makeButton(QStringLiteral("btnMore"), QStringLiteral("Top Sealing Dampers"),
                               &diagrams::btnMore_clickHandler);
        m_btnLiners = makeButton(QStringLiteral("btnLiners"), QStringLiteral("Round Liners vs. Square Liners"),
                                 &diagrams::btnLiners_clickHandler);
        m_btnCutaway = makeButton(QStringLiteral("btnCutaway"), QStringLiteral("Masonry Fireplace Cutaway"),
                                  &diagrams::btnCutaway_clickHandler);
        m_btnCut = makeButton(QStringLiteral("btnCut"), QStringLiteral("Prefabricated Fireplace Cutaway"),
                              &diagrams::btnCut_clickHandler);
    } else {
        m_btnLeaking0 = makeButton(QStringLiteral("btnLeaking0"), QStringLiteral("Top Sealing Dampers"),
                                   &diagrams::btnMore_clickHandler);
    }
}

void diagrams::enterState(const QString& state) {
    for (QWidget* control : std::as_const(m_shown))
        control->hide();
    // Widget items do not own their widgets: emptying the column keeps every button.
    while (QLayoutItem* item = m_column->takeAt(0))
        delete item;
    if (state == portrait)
        m_shown = {m_spacer,  m_btn2310rule, m_btnDynamicLoading, m_btnStackEffect, m_btnLeaking,
                   m_btnMore, m_btnLiners,   m_btnCutaway,        m_btnCut};
    else
        m_shown = {m_btnDynamicLoading, m_btnStackEffect, m_btnLeaking, m_btnLeaking0};
    for (QWidget* control : std::as_const(m_shown)) {
        m_column->addWidget(control, 0, Qt::AlignHCenter);
        control->show();
    }
    m_column->addStretch(1);
    fitWidths();
}

void diagrams::sizeChanged() {
    fitWidths();
}

void diagrams::fitWidths() {
    const QMargins margins = m_column->contentsMargins();
    const int columnWidth = width() - margins.left() - margins.right();
    if (columnWidth <= 0)
        return;
    const bool narrow = currentState() == portrait;
    for (QWidget* control : std::as_const(m_shown)) {
        const bool shared = control == m_btnDynamicLoading || control == m_btnStackEffect || control == m_btnLeaking;
        control->setFixedWidth(narrow && shared ? int(columnWidth * narrowShare) : columnWidth);
    }
}

void diagrams::btn2310rule_clickHandler() {
    navigator()->push<Rule2310>();
}

void diagrams::btnDynamicLoading_clickHandler() {
    navigator()->push<DynamicLoading>();
}

void diagrams::btnStackEffect_clickHandler() {
    navigator()->push<PressureZones>();
}

void diagrams::r() {
    navigator()->push<commonLeaking>();
}

void diagrams::btnMore_clickHandler() {
    navigator()->push<topDampers>();
}

void diagrams::btnLiners_clickHandler() {
    navigator()->push<roundLinersDia>();
}

void diagrams::btnCutaway_clickHandler() {
    navigator()->push<Cutaway>();
}

void diagrams::btnCut_clickHandler() {
    navigator()->push<Cutawaypre>();
}
