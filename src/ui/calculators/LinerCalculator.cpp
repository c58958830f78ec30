#include "ui/calculators/LinerCalculator.h"

#include "core/calculators/Numbers.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using FireplaceLiner::Kind;

namespace {
// The narrowest screen on which the form still has room beside the picture.
const int sideBySideWidth = 560;
} // namespace

struct LinerCalculator::Member {
    Kind kind;
    // Width inputs with their captions; the height input py follows them.
    QList<QPair<QString, QString>> widths;
    QString picture;
    // The picture in portrait, on the screens that follow the device's orientation; empty otherwise.
    QString portraitPicture;
    // Captions of the first width and the height in portrait, where they change.
    QString portraitWidthCaption;
    QString portraitHeightCaption;
};

const LinerCalculator::Member& LinerCalculator::member(Kind kind) {
    static const QString faces = QStringLiteral("assets/fireplaces/faces.png");
    static const QList<Member> members{
        {Kind::SingleSided, {{QStringLiteral("px"), QStringLiteral("Width (in):")}}, faces, faces, {}, {}},
        {Kind::DoubleSided,
         {{QStringLiteral("px"), QStringLiteral("Width (in):")}},
         faces,
         QStringLiteral("assets/fireplaces/double.png"),
         QStringLiteral("A:"),
         QStringLiteral("H:")},
        {Kind::Corner,
         {{QStringLiteral("px"), QStringLiteral("Front width (in):")},
          {QStringLiteral("pxb"), QStringLiteral("Side width (in):")}},
         QStringLiteral("assets/fireplaces/corner.png"),
         {},
         {},
         {}},
        {Kind::ThreeSided,
         {{QStringLiteral("px"), QStringLiteral("Front width (in):")},
          {QStringLiteral("pxb"), QStringLiteral("Left side (in):")},
          {QStringLiteral("pxc"), QStringLiteral("Right side (in):")}},
         QStringLiteral("assets/fireplaces/three.png"),
         {},
         {},
         {}},
        {Kind::FreeStanding,
         {{QStringLiteral("px"), QStringLiteral("Front width (in):")},
          {QStringLiteral("pxb"), QStringLiteral("Side width (in):")}},
         QStringLiteral("assets/fireplaces/free.png"),
         {},
         {},
         {}},
    };
    for (const Member& m : members)
        if (m.kind == kind)
            return m;
    return members.first();
}

LinerCalculator::LinerCalculator(Kind kind)
    : m_member(member(kind))
    , m_tglRatiop(Skins::myToggleSwitch(QStringLiteral("tglRatiop")))
    , m_lblSizep(new QLabel(QStringLiteral("Enter the opening")))
    , m_picture(new QLabel)
    , m_arrangement(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_form(new QVBoxLayout) {
    setTitle(QStringLiteral("Fireplace Liner Calculator"));
    Chrome::standard(this);

    auto* page = new Page;
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setPixmap(assetPixmap(m_member.picture));
    m_arrangement->setSpacing(16);
    m_arrangement->addWidget(m_picture);
    m_form->setSpacing(8);
    m_arrangement->addLayout(m_form, 1);
    page->column()->addLayout(m_arrangement);

    for (const auto& [id, caption] : m_member.widths)
        addInput(id, caption);
    addInput(QStringLiteral("py"), QStringLiteral("Height (in):"));

    auto* ratio = new QHBoxLayout;
    auto* ratioCaption = new QLabel(QStringLiteral("Flue to opening ratio:"));
    ratioCaption->setWordWrap(true);
    ratio->addWidget(ratioCaption, 1);
    ratio->addWidget(m_tglRatiop);
    m_tglRatiop->setOn(true);
    connect(m_tglRatiop, &ToggleSwitch::toggled, this, &LinerCalculator::calculateLinerPortrait);
    m_form->addLayout(ratio);

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("btnCalcp"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &LinerCalculator::calculateLinerPortrait);
    m_form->addWidget(calculate);

    m_lblSizep->setObjectName(QStringLiteral("lblSizep"));
    m_lblSizep->setAlignment(Qt::AlignCenter);
    m_lblSizep->setWordWrap(true);
    setTextLook(m_lblSizep, TextLook::Heading);
    m_form->addWidget(m_lblSizep);
    auto* note = new QLabel(QStringLiteral(
        "The liner needs a cross-section of at least the opening's face area divided by the ratio. Codes commonly "
        "ask 1:12 of a round flue and 1:10 of a square or rectangular one, and some ask 1:10 where the chimney is "
        "short: follow the local code."));
    note->setWordWrap(true);
    setTextLook(note, TextLook::Secondary);
    page->column()->addWidget(note);
    page->column()->addStretch(1);
    addElement(page);

    if (!m_member.portraitPicture.isEmpty())
        declareOrientationStates(QStringLiteral("landscape"));
}

QLineEdit* LinerCalculator::addInput(const QString& id, const QString& caption) {
    auto* label = new QLabel(caption);
    auto* input = new TextInput;
    input->setObjectName(id);
    input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(input, &QLineEdit::textChanged, this, &LinerCalculator::calculateLinerPortrait);
    m_form->addWidget(label);
    m_form->addWidget(input);
    m_inputs.insert(id, input);
    m_captions.insert(id, label);
    return input;
}

double LinerCalculator::inputValue(const QString& id) const {
    const QLineEdit* input = m_inputs.value(id);
    return input ? Numbers::read(input->text()) : 0.0;
}

void LinerCalculator::calculateLinerPortrait() {
    const FireplaceLiner::Opening opening{inputValue(QStringLiteral("px")), inputValue(QStringLiteral("pxb")),
                                          inputValue(QStringLiteral("pxc")), inputValue(QStringLiteral("py"))};
    const double divisor = m_tglRatiop->isOn() ? 10 : 12;
    if (const auto size = FireplaceLiner::linerSizeText(FireplaceLiner::openingArea(m_member.kind, opening), divisor))
        m_lblSizep->setText(*size);
}

void LinerCalculator::sizeChanged() {
    // Screens without orientation states put the form beside the picture only where both fit.
    if (m_member.portraitPicture.isEmpty())
        m_arrangement->setDirection(width() >= sideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void LinerCalculator::enterState(const QString& state) {
    const bool portrait = state == QStringLiteral("portrait");
    m_arrangement->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const QPixmap picture = assetPixmap(portrait ? m_member.portraitPicture : m_member.picture);
    m_picture->setPixmap(portrait ? picture.scaledToWidth(200, Qt::SmoothTransformation) : picture);
    if (!m_member.portraitWidthCaption.isEmpty()) {
        m_captions.value(QStringLiteral("px"))
            ->setText(portrait ? m_member.portraitWidthCaption : m_member.widths.first().second);
        m_captions.value(QStringLiteral("py"))
            ->setText(portrait ? m_member.portraitHeightCaption : QStringLiteral("Height (in):"));
    }
}
