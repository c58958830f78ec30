#include "ui/references/CodeDetails.h"

#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

CodeDetails::CodeDetails()
    : m_name(ReferenceText::makeLabel(QString(), true))
    , m_detail(ReferenceText::makeTextArea(QStringLiteral("detail"))) {
    setTitle(QStringLiteral("Code Details"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_name->setObjectName(QStringLiteral("codeName"));
    column->addWidget(m_name);
    column->addWidget(m_detail, 1);
    column->addWidget(SourcesLine::make(QStringLiteral("CodeDetails")));
}

void CodeDetails::creationComplete() {
    m_name->setText(data().value(QStringLiteral("sName")).toString());
    m_detail->setHtml(data().value(QStringLiteral("sText")).toString());
}
