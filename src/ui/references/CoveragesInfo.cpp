#include "ui/references/CoveragesInfo.h"

#include "core/shell/ContentFiles.h"
#include "platform/view/Application.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QString heading(const char* text) {
    return ReferenceText::underlined(ReferenceText::sized(QString::fromUtf8(text), 18));
}

QString entryText(const Record& entry, const char* field) {
    return ReferenceText::sized(entry.value(QLatin1String(field)).toString(), 12);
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
    const ContentTable products =
        ContentFiles::table(Application::instance()->storage(), QStringLiteral("CoveragesInfo"));
    for (const Record& entry : products.rows) {
        if (code != entry.value(QStringLiteral("code")).toString())
            continue;
        return heading("Coverage") + ReferenceText::breaks(1) + entryText(entry, "coverage") +
               ReferenceText::sizedBreaks(3, 18) + heading("Temperature Limit") + ReferenceText::breaks(1) +
               entryText(entry, "temperature") + ReferenceText::breaks(4) + heading("Dry / Cure Times") +
               ReferenceText::breaks(1) + entryText(entry, "cure");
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
