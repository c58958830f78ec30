#include "ui/calculators/ThermixCalc.h"

#include "core/calculators/MaterialEstimates.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* input(const QString& id, const QString& prompt) {
    auto* field = new TextInput;
    field->setObjectName(id);
    field->setPrompt(prompt);
    return field;
}
} // namespace

ThermixCalc::ThermixCalc()
    : m_height(input(QStringLiteral("txt_height"), QStringLiteral("inches")))
    , m_width(input(QStringLiteral("txt_width"), QStringLiteral("inches")))
    , m_diameter(input(QStringLiteral("txt_Diameter"), QStringLiteral("inches")))
    , m_length(input(QStringLiteral("txt_Length"), QStringLiteral("feet")))
    , m_total(input(QStringLiteral("total_txt"), {})) {
    setTitle(QStringLiteral("Thermix Calculator"));
    Chrome::standard(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* intro = new QLabel(QStringLiteral("Bags of Thermix to fill the space between the flue tile and the liner."));
    intro->setWordWrap(true);
    page->column()->addWidget(intro);
    const QList<QPair<QString, QLineEdit*>> inputs{{QStringLiteral("Flue inside height H (in):"), m_height},
                                                   {QStringLiteral("Flue inside width W (in):"), m_width},
                                                   {QStringLiteral("Liner diameter D (in):"), m_diameter},
                                                   {QStringLiteral("Length to fill L (ft):"), m_length}};
    for (const auto& [caption, field] : inputs) {
        page->column()->addWidget(new QLabel(caption));
        page->column()->addWidget(field);
    }

    auto* calculate = new QPushButton(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("myBtn"));
    makePrimary(calculate);
    connect(calculate, &QPushButton::clicked, this, &ThermixCalc::myBtn_clickHandler);
    page->column()->addWidget(calculate);

    page->column()->addWidget(new QLabel(QStringLiteral("Bags needed:")));
    m_total->setAlignment(Qt::AlignCenter);
    page->column()->addWidget(m_total);
    page->column()->addStretch(1);
    addElement(page);
}

void ThermixCalc::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Thermix Calc"));
}

void ThermixCalc::myBtn_clickHandler() {
    m_total->setText(
        MaterialEstimates::thermixBags(m_height->text(), m_width->text(), m_diameter->text(), m_length->text()));
}
