#include "ui/calculators/fireplaceSelector.h"

#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/calculators/fireplace2LinerCalc.h"
#include "ui/calculators/fireplace3LinerCalc.h"
#include "ui/calculators/fireplaceCLinerCalc.h"
#include "ui/calculators/fireplaceFLinerCalc.h"
#include "ui/calculators/fireplaceLinerCalc.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using FireplaceLiner::Kind;

namespace {
// Each picture takes one band of the slider, so scrolling the strip by the slider's value brings
// the band's picture to the left edge.
constexpr int bandWidth = 200;
constexpr int sliderMaximum = 800;
// The slider moves in tenths of a layout unit.
constexpr int sliderSteps = 10;
} // namespace

fireplaceSelector::fireplaceSelector()
    : m_selector(new QScrollArea)
    , m_slider(new QSlider(Qt::Horizontal))
    , m_lblType(new QLabel(QStringLiteral("Single Sided"))) {
    setTitle(QStringLiteral("Fireplace Selector"));
    Chrome::standard(this);

    auto* page = new Page;
    auto* hint = new QLabel(QStringLiteral("Tap the kind of fireplace, or slide to it and tap Open Calculator."));
    hint->setWordWrap(true);
    page->column()->addWidget(hint);

    auto* buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const struct {
        const char* id;
        const char* picture;
        const char* caption;
        Kind kind;
    } pictures[] = {
        {"btnSingle", "assets/fireplaces/single.png", "Single Sided", Kind::SingleSided},
        {"btn2side", "assets/fireplaces/double.png", "Double Sided", Kind::DoubleSided},
        {"btnCorner", "assets/fireplaces/corner.png", "Corner", Kind::Corner},
        {"btnThree", "assets/fireplaces/three.png", "Three Sided", Kind::ThreeSided},
        {"btnFree", "assets/fireplaces/free.png", "Free Standing", Kind::FreeStanding},
    };
    for (const auto& p : pictures) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(p.id));
        button->setText(QString::fromLatin1(p.caption));
        button->setIcon(assetIcon(QString::fromLatin1(p.picture)));
        button->setIconSize(QSize(180, 150));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFixedWidth(bandWidth);
        const Kind kind = p.kind;
        connect(button, &QToolButton::clicked, this, [this, kind] { pushCalculator(kind); });
        row->addWidget(button);
    }
    // Room after the last picture, so the strip can scroll by the slider's full range.
    row->addSpacing(480);
    row->addStretch(1);

    m_selector->setObjectName(QStringLiteral("selector"));
    m_selector->setWidget(buttons);
    m_selector->setWidgetResizable(false);
    m_selector->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_selector->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_selector->setFrameShape(QFrame::NoFrame);
    m_selector->setFixedHeight(buttons->sizeHint().height() + 4);
    page->column()->addWidget(m_selector);

    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setRange(0, sliderMaximum * sliderSteps);
    m_slider->setSingleStep(sliderSteps);
    m_slider->setPageStep(bandWidth * sliderSteps);
    m_slider->setMinimumHeight(48);
    connect(m_slider, &QSlider::valueChanged, this, &fireplaceSelector::slider_changeHandler);
    page->column()->addWidget(m_slider);

    m_lblType->setObjectName(QStringLiteral("lblType"));
    m_lblType->setAlignment(Qt::AlignCenter);
    setTextLook(m_lblType, TextLook::Heading);
    page->column()->addWidget(m_lblType);

    auto* open = new QPushButton(QStringLiteral("Open Calculator"));
    open->setObjectName(QStringLiteral("openCalculator"));
    makePrimary(open);
    connect(open, &QPushButton::clicked, this, &fireplaceSelector::open_clickHandler);
    page->column()->addWidget(open);
    page->column()->addStretch(1);
    addElement(page);
}

double fireplaceSelector::sliderValue() const {
    return double(m_slider->value()) / sliderSteps;
}

void fireplaceSelector::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Fireplace Liner Calc"));
}

void fireplaceSelector::slider_changeHandler() {
    const double value = sliderValue();
    m_selector->horizontalScrollBar()->setValue(qRound(value));
    if (const auto kind = FireplaceLiner::kindAtSliderValue(value))
        m_lblType->setText(FireplaceLiner::kindName(*kind));
}

void fireplaceSelector::open_clickHandler() {
    if (const auto kind = FireplaceLiner::kindAtSliderValue(sliderValue()))
        pushCalculator(*kind);
}

void fireplaceSelector::pushCalculator(Kind kind) {
    switch (kind) {
    case Kind::SingleSided:
        navigator()->push<fireplaceLinerCalc>();
        break;
    case Kind::DoubleSided:
        navigator()->push<fireplace2LinerCalc>();
        break;
    case Kind::Corner:
        navigator()->push<fireplaceCLinerCalc>();
        break;
    case Kind::ThreeSided:
        navigator()->push<fireplace3LinerCalc>();
        break;
    case Kind::FreeStanding:
        navigator()->push<fireplaceFLinerCalc>();
        break;
    }
}
