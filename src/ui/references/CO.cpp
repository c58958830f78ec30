#include "ui/references/CO.h"

#include "platform/view/ViewChrome.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
struct Section {
    const char* heading;
    QStringList items;
};

QList<Section> sections() {
    return {
        {"Possible Sources of Excessive CO Levels",
         {
             QStringLiteral("A fuel-burning appliance that is faulty, badly adjusted or short of combustion air"),
             QStringLiteral("A blocked chimney or vent: nests, debris, a fallen liner or a collapsed tile"),
             QStringLiteral("A house built so tight that the furnace cannot vent properly"),
             QStringLiteral("Stack effect drawing air out through the attic, so that low chimneys and vents "
                            "run backwards into the house"),
             QStringLiteral("Whatever the cause: air out the house and keep everyone out of it until the fault "
                            "is found and fixed"),
         }},
        {"Problems to Expect from Various levels of CO",
         {
             QStringLiteral("35 ppm: headache and dizziness within 6 to 8 hours of steady exposure"),
             QStringLiteral("70-200 ppm: above 70 ppm headache, tiredness and nausea become noticeable; at 150 "
                            "to 200 ppm disorientation, unconsciousness and death are possible"),
             QStringLiteral("800 ppm: headache, dizziness and nausea within 45 minutes; collapse and possible "
                            "death within about 2 hours"),
             QStringLiteral("1000 ppm: loss of consciousness within 1 to 1.5 hours (a detector maker's figure "
                            "for 600 to 1,000 ppm)"),
             QStringLiteral("3200 ppm: headache, dizziness and nausea in 5 to 10 minutes; unconsciousness and "
                            "death within 30 minutes"),
             QStringLiteral("12,800 ppm: unconscious after a few breaths; death within 1 to 3 minutes"),
         }},
        {"Symptoms of CO poisoning",
         {
             QStringLiteral("Headache"),
             QStringLiteral("Dizziness"),
             QStringLiteral("Weakness"),
             QStringLiteral("Tiredness"),
             QStringLiteral("Nausea"),
             QStringLiteral("Vomiting"),
             QStringLiteral("Stomach pain"),
             QStringLiteral("Chest pain"),
             QStringLiteral("Shortness of breath"),
             QStringLiteral("Confusion"),
             QStringLiteral("Disorientation"),
             QStringLiteral("Poor judgment"),
             QStringLiteral("Flu-like feeling"),
             QStringLiteral("Convulsions"),
             QStringLiteral("Collapse"),
             QStringLiteral("Unconsciousness"),
         }},
        {"What to do for CO Poisoning",
         {
             QStringLiteral("GET EVERYONE OUT OF THE HOUSE NOW!"),
             QStringLiteral("Open the windows and doors and let the house air out"),
             QStringLiteral("Anyone who feels unwell goes to the hospital straight away"),
             QStringLiteral("Have the fault found and fixed before anyone goes back in"),
         }},
    };
}
} // namespace

CO::CO()
    : m_coText(ReferenceText::makeTextArea(QStringLiteral("coText"))) {
    setTitle(QStringLiteral("CO Toxicity Information"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    column->addWidget(m_coText);
    declareOrientationStates(QStringLiteral("portrait"));
    column->addWidget(SourcesLine::make(QStringLiteral("CO")));
}

QString CO::pageText() {
    QString html;
    const QList<Section> all = sections();
    for (int i = 0; i < all.size(); ++i) {
        html += ReferenceText::underlined(ReferenceText::sized(QString::fromUtf8(all[i].heading), 22)) +
                ReferenceText::breaks(2) + ReferenceText::bulletList(all[i].items);
        if (i + 1 < all.size())
            html += ReferenceText::breaks(2);
    }
    return html;
}

void CO::creationComplete() {
    initView();
}

void CO::initView() {
    ReferenceText::sendPing(QStringLiteral("CO"));
    m_coText->setHtml(pageText());
}

// Landscape shifts the menu button 33 to the left of its place in the action bar.
void CO::enterState(const QString& state) {
    if (auto* menuButton = chrome()->findChild<QPushButton*>(QStringLiteral("visitus")))
        menuButton->setStyleSheet(state == QLatin1String("landscape") ? QStringLiteral("margin-right: 33px;")
                                                                      : QString());
}
