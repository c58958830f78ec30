#include "ui/references/CoveragesInfo.h"

#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
struct Coverage {
    const char* code;
    const char* coverage;
    const char* temperature;
    const char* cure;
};

// The products' own figures, kept as written, blanks included.
const Coverage coverageTable[] = {
    {"CC", "40 ft² with 2 coats", "Above 45° F", "Dries to touch in 30-60 minutes.  2-4 Hours depending on humidity."},
    {"CS", "35-45 ft² per 5 gallons @ 1/8th in. thick ", "Above 45° F",
     "Warm weather dry time 6-8 hours; Colder weather dry time 24-72 hours."},
    {"CWCC", "28 ft² with one coat", "N/A", "(32 to -40°) 4 hours;     (32-40°)  24 hours;     (above 40°)  4 hours"},
    {"FS", "28 linear feet per gallon installed according to instructions", "Above 45° F",
     "12-24 hours depending on humidity"},
    {"CSWB", "90-150 ft² on brick", "Above 40° F", "2-6 hours depending on humidity"},
    {"CSSB", "100-150 ft² on brick", "40° F to 100° F", "2-6 hours depending on humidity"},
    {"CSV", "Varies widely depending on surfaces.  Bricks are about 100-150 ft² per gallon.", "Above 40° F",
     "2-6 hours depending on humidity; 6 hours before rain"},
    {"MS", "Bricks 95-150 ft²; Concrete 75-150 ft²; Block 50-75 ft²", "Above 40° F", "1-2 hours; 6 hours before rain"},
    {"FC", "50-60 ft² per 5 gallons @ 1/8th in. thick ", "Above 40° F",
     "Dry 1 hour.  Weather resistant in 6 hours.  Cures completely 72 hours."},
    {"WT", "Varies widely depending on surfaces.  Bricks are about 100-150 ft² per gallon.", "Above 40° F",
     "2-6 hours; fully ready in 72 hours"},
    {"MIDC", "2.5 ft² @ 1in thick per 25#", "Above 40° F", "Quite hard in 24 hours"},
    {"T", "More or less: four buckets per bag; depends how you mix it.", "Above 40° F",
     "Details depend on how you mix it, but customer can use the chimney the next day in any case."},
    {"CCP", "6 ft2 @ 1in. thick  per 5 gallons", "Above 40° F",
     "Sets in 4 hours; hardens in 2 days ('sticky' agent means longer cure time)  "},
    {"CTP", "6 ft2 @ 1in. thick  per 5 gallons", "Above 40° F", "Sets in 3 hours; hardens in one day"},
    {"ST", "About one average smoke chambers per bucket", "Above 40° F", "Wait 48 hours"},
    {"CCS", "About one average smoke chambers per bucket", "Above 40° F", "24-48 Hours"},
};

QString heading(const char* text) {
    return ReferenceText::underlined(ReferenceText::sized(QString::fromUtf8(text), 18));
}

QString entryText(const char* text) {
    return ReferenceText::sized(QString::fromUtf8(text), 12);
}
} // namespace

CoveragesInfo::CoveragesInfo()
    : m_ChemicalLabel(ReferenceText::makeLabel(QString(), true))
    , m_txtInfo(ReferenceText::makeTextArea(QStringLiteral("txtInfo"))) {
    setTitle(QStringLiteral("Coverages Info"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_ChemicalLabel->setObjectName(QStringLiteral("ChemicalLabel"));
    column->addWidget(m_ChemicalLabel);
    m_txtInfo->setPlainText(QStringLiteral("No coverage figures are kept for this product."));
    column->addWidget(m_txtInfo, 1);
    column->addWidget(SourcesLine::make(QStringLiteral("CoveragesInfo")));
}

QString CoveragesInfo::pageHtml(const QString& code) {
    for (const Coverage& entry : coverageTable) {
        if (code != QLatin1String(entry.code))
            continue;
        return heading("Coverage") + ReferenceText::breaks(1) + entryText(entry.coverage) +
               ReferenceText::sizedBreaks(3, 18) + heading("Temperature Limit") + ReferenceText::breaks(1) +
               entryText(entry.temperature) + ReferenceText::breaks(4) + heading("Dry / Cure Times") +
               ReferenceText::breaks(1) + entryText(entry.cure);
    }
    return {};
}

void CoveragesInfo::creationComplete() {
    m_ChemicalLabel->setText(data().value(QStringLiteral("sName")).toString());
    initView();
}

void CoveragesInfo::initView() {
    const QString html = pageHtml(data().value(QStringLiteral("sDesc")).toString());
    if (!html.isEmpty())
        m_txtInfo->setHtml(html);
}
