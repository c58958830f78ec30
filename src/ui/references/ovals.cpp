#include "ui/references/ovals.h"

#include "ui/references/ChartPicture.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ovals::ovals() {
    setTitle(QStringLiteral("Ovalizing Chart By Ventinox®"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("landscape"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("ovals")));
}

void ovals::creationComplete() {
    view1_creationCompleteHandler();
}

void ovals::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Liner Ovalizing"));
}

// Landscape: the chart at the group's full width, centred vertically. Portrait: at 90 % of the
// width, below a top inset of 20.
void ovals::buildState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    auto* group = new QWidget;
    group->setObjectName(landscape ? QStringLiteral("landscapeGroup") : QStringLiteral("portraitGroup"));
    auto* chart = new ChartPicture(QStringLiteral("assets/ovalchart.png"), landscape ? 1.0 : 0.9);
    chart->setObjectName(QStringLiteral("ovalChart"));
    if (landscape) {
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(0, 0, 0, 0);
        chart->setAlignment(Qt::AlignCenter);
        row->addWidget(chart);
        m_landscape = group;
    } else {
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 20, 0, 0);
        column->addWidget(chart);
        auto* hint = ReferenceText::makeLabel(QStringLiteral("Turn the phone sideways for a larger chart."));
        hint->setProperty("secondary", true);
        hint->setAlignment(Qt::AlignHCenter);
        column->addWidget(hint);
        column->addStretch(1);
        m_portrait = group;
    }
}

void ovals::enterState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    ReferenceText::showGroup(m_content, landscape ? m_landscape : m_portrait, landscape ? m_portrait : m_landscape);
}
