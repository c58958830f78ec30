#include "ui/calculators/SSEInfo.h"

#include "core/calculators/SteadyStateEfficiency.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* btuInput(const QString& id) {
    auto* input = new TextInput;
    input->setObjectName(id);
    input->setPrompt(QStringLiteral("BTU/h"));
    input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return input;
}
} // namespace

SSEInfo::SSEInfo()
    : m_oBtus(btuInput(QStringLiteral("oBtus")))
    , m_iBtus(btuInput(QStringLiteral("iBtus")))
    , m_sseRate(new QLabel) {
    setTitle(QStringLiteral("Steady State Efficiency"));
    Chrome::standard(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* intro = new QLabel(QStringLiteral(
        "The steady-state efficiency is the appliance's output as a share of its input. Both figures are on "
        "the appliance's rating plate or in its manual."));
    intro->setWordWrap(true);
    page->column()->addWidget(intro);
    page->column()->addWidget(new QLabel(QStringLiteral("Output BTUs:")));
    page->column()->addWidget(m_oBtus);
    page->column()->addWidget(new QLabel(QStringLiteral("Input BTUs:")));
    page->column()->addWidget(m_iBtus);

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("calculate"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &SSEInfo::calculate_clickHandler);
    page->column()->addWidget(calculate);

    m_sseRate->setObjectName(QStringLiteral("SSERate"));
    m_sseRate->setAlignment(Qt::AlignCenter);
    setTextLook(m_sseRate, TextLook::Heading);
    page->column()->addWidget(m_sseRate);
    page->column()->addWidget(SourcesLine::make(QStringLiteral("SSEInfo")));
    page->column()->addStretch(1);
    addElement(page);
}

void SSEInfo::calculate_clickHandler() {
    const auto result = SteadyStateEfficiency::rate(m_oBtus->text(), m_iBtus->text());
    switch (result.notANumber) {
    case SteadyStateEfficiency::Field::Output:
        m_oBtus->setText(QStringLiteral("Numbers Only"));
        break;
    case SteadyStateEfficiency::Field::Input:
        m_iBtus->setText(QStringLiteral("Numbers Only"));
        break;
    case SteadyStateEfficiency::Field::None:
        m_sseRate->setText(result.rate);
        break;
    }
}
