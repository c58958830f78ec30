#include "ui/calculators/HeatSheildCalc.h"

#include "core/calculators/MaterialEstimates.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toast.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* numberInput(const QString& id, const QString& prompt) {
    auto* input = new TextInput;
    input->setObjectName(id);
    input->setPrompt(prompt);
    input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return input;
}
} // namespace

HeatSheildCalc::HeatSheildCalc()
    : m_px(numberInput(QStringLiteral("px"), QStringLiteral("inches")))
    , m_py(numberInput(QStringLiteral("py"), QStringLiteral("inches")))
    , m_h(numberInput(QStringLiteral("h"), QStringLiteral("feet")))
    , m_lblBuckets(new QLabel(QStringLiteral("0 Buckets"))) {
    setTitle(QStringLiteral("Heat Shield Calculator"));
    Chrome::standard(this);

    auto* page = new Page;
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(assetPixmap(QStringLiteral("assets/chimneyTop.png")));
    page->column()->addWidget(picture);

    const QList<QPair<QString, QLineEdit*>> inputs{{QStringLiteral("Flue inside side A (in):"), m_px},
                                                   {QStringLiteral("Flue inside side B (in):"), m_py},
                                                   {QStringLiteral("Flue height (ft):"), m_h}};
    for (const auto& [caption, input] : inputs) {
        page->column()->addWidget(new QLabel(caption));
        page->column()->addWidget(input);
        connect(input, &QLineEdit::textChanged, this, &HeatSheildCalc::calculateLinerPortrait);
    }

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("btnCalcp"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &HeatSheildCalc::calculateLinerPortrait);
    page->column()->addWidget(calculate);

    m_lblBuckets->setObjectName(QStringLiteral("lblBuckets"));
    m_lblBuckets->setAlignment(Qt::AlignCenter);
    setTextLook(m_lblBuckets, TextLook::Heading);
    page->column()->addWidget(m_lblBuckets);
    auto* note = new QLabel(QStringLiteral("One bucket covers 4100 square inches of flue wall."));
    note->setWordWrap(true);
    setTextLook(note, TextLook::Secondary);
    page->column()->addWidget(note);
    page->column()->addStretch(1);
    addElement(page);
}

void HeatSheildCalc::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Heat Sheild Calc"));
}

void HeatSheildCalc::calculateLinerPortrait() {
    const auto result = MaterialEstimates::heatShieldBuckets(m_px->text(), m_py->text(), m_h->text());
    if (!result.message.isEmpty())
        Toast::show(this, result.message, 3000);
    else
        m_lblBuckets->setText(result.buckets);
}
