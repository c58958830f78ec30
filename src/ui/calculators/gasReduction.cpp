#include "ui/calculators/gasReduction.h"

#include "core/calculators/GasReduction.h"
#include "core/calculators/Numbers.h"
#include "platform/controls/Page.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr int mostElbows = 10;

QSlider* elbowSlider(const QString& id) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(id);
    slider->setRange(0, mostElbows);
    slider->setPageStep(1);
    slider->setMinimumHeight(48);
    return slider;
}

QLabel* countLabel(const QString& id) {
    auto* label = new QLabel(QStringLiteral("0"));
    label->setObjectName(id);
    label->setMinimumWidth(40);
    setTextLook(label, TextLook::Heading);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

gasReduction::gasReduction()
    : m_txtBTUS(new QLineEdit)
    , m_slider90(elbowSlider(QStringLiteral("slider90")))
    , m_txt90Count(countLabel(QStringLiteral("txt90Count")))
    , m_slider45(elbowSlider(QStringLiteral("slider45")))
    , m_txt45(countLabel(QStringLiteral("txt45")))
    , m_ckLiner(new QCheckBox(QStringLiteral("Corrugated metal liner (20%)")))
    , m_txtAfter(new QLabel(QStringLiteral("0"))) {
    setTitle(QStringLiteral("Gas BTU Reduction"));
    Chrome::standard(this);

    auto* page = new Page;
    page->column()->addWidget(new QLabel(QStringLiteral("Vent capacity read from the chart (BTU/h):")));
    m_txtBTUS->setObjectName(QStringLiteral("txtBTUS"));
    m_txtBTUS->setPlaceholderText(QStringLiteral("figures below 1000 count as thousands"));
    m_txtBTUS->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_txtBTUS, &QLineEdit::textEdited, this, &gasReduction::txtBTUS_changeHandler);
    page->column()->addWidget(m_txtBTUS);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("90° elbows (10% each):")), 0, 0, 1, 2);
    grid->addWidget(m_slider90, 1, 0);
    grid->addWidget(m_txt90Count, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("45° elbows (5% each):")), 2, 0, 1, 2);
    grid->addWidget(m_slider45, 3, 0);
    grid->addWidget(m_txt45, 3, 1);
    page->column()->addLayout(grid);
    connect(m_slider90, &QSlider::valueChanged, this, &gasReduction::hslider1_changeHandler);
    connect(m_slider45, &QSlider::valueChanged, this, &gasReduction::hslider2_changeHandler);

    m_ckLiner->setObjectName(QStringLiteral("ckLiner"));
    // A tap toggles the box on its text or its mark; a 48 px mark, with no margin round it, makes that
    // area the row's full height.
    m_ckLiner->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 48px; height: 48px; margin: 0; }"));
    connect(m_ckLiner, &QCheckBox::clicked, this, &gasReduction::generateBTUS);
    // Only as wide as its mark and text, so that no part of the row ignores a tap.
    page->column()->addWidget(m_ckLiner, 0, Qt::AlignLeft);

    page->column()->addWidget(new QLabel(QStringLiteral("Capacity left after the fittings and liner (BTU/h):")));
    m_txtAfter->setObjectName(QStringLiteral("txtAfter"));
    setTextLook(m_txtAfter, TextLook::Heading);
    m_txtAfter->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->column()->addWidget(m_txtAfter);
    auto* rule = new QLabel(QStringLiteral("The appliance's input must not exceed the reduced capacity."));
    rule->setObjectName(QStringLiteral("lblRule"));
    page->column()->addWidget(rule);
    // Captions wrap, so that none of them widens the column past a narrow phone.
    for (QLabel* label : page->content()->findChildren<QLabel*>())
        label->setWordWrap(true);
    page->column()->addStretch(1);
    addElement(page);
}

void gasReduction::txtBTUS_changeHandler() {
    // The caret stays where the user typed, so typing 1, 5, 0 reads 1000, 15000, 150000; a zero
    // left by deleting everything is selected, so the next digit takes its place.
    if (const auto thousands = GasReduction::thousandsText(m_txtBTUS->text())) {
        const int caret = m_txtBTUS->cursorPosition();
        m_txtBTUS->setText(*thousands);
        if (Numbers::read(*thousands) == 0)
            m_txtBTUS->selectAll();
        else
            m_txtBTUS->setCursorPosition(caret);
    }
}

void gasReduction::hslider1_changeHandler() {
    m_txt90Count->setText(Numbers::text(m_slider90->value()));
    generateBTUS();
}

void gasReduction::hslider2_changeHandler() {
    m_txt45->setText(Numbers::text(m_slider45->value()));
    generateBTUS();
}

void gasReduction::generateBTUS() {
    const double input = Numbers::read(m_txtBTUS->text());
    c = m_ckLiner->isChecked() ? GasReduction::linerFraction : 0;
    m_txtAfter->setText(Numbers::text(GasReduction::reduced(input, m_slider90->value(), m_slider45->value(), c)));
}
