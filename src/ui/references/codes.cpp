#include "ui/references/codes.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "ui/references/CodeDetails.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

codes::codes()
    : m_mainCodeList(new ItemList) {
    setTitle(QStringLiteral("Useful Code References"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_mainCodeList->setObjectName(QStringLiteral("mainCodeList"));
    m_mainCodeList->setRenderer(ReferenceRenderers::CodesIR());
    QString error;
    m_mainCodeList->setRows(references(&error));
    connect(m_mainCodeList, &ItemList::changed, this, &codes::mainCodeList_changeHandler);
    column->addWidget(m_mainCodeList);
    if (!error.isEmpty()) {
        QLabel* missing = ReferenceText::makeLabel(error);
        missing->setObjectName(QStringLiteral("txtPage"));
        column->insertWidget(0, missing);
    }
    column->addWidget(SourcesLine::make(QStringLiteral("codes")));
}

QList<Record> codes::references(QString* error) {
    const ContentText text = ContentFiles::read(Application::instance()->storage(), QStringLiteral("pages/codes.json"));
    *error = text.error;
    QList<Record> rows;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.text.toUtf8()).array()) {
        const QJsonObject entry = value.toObject();
        rows.append({{QStringLiteral("sName"), entry.value(QLatin1String("name")).toString()},
                     {QStringLiteral("sText"), entry.value(QLatin1String("text")).toString()}});
    }
    return rows;
}

void codes::creationComplete() {
    ReferenceText::sendPing(QStringLiteral("Code References"));
}

void codes::mainCodeList_changeHandler(int index) {
    if (index < 0 || index >= m_mainCodeList->rows().size())
        return;
    navigator()->push<CodeDetails>(m_mainCodeList->rows().at(index));
}
