#include "ui/references/mortar/mortarMain.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/references/mortar/mortarDetail.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

mortarMain::mortarMain()
    : m_listTypes(new ItemList) {
    setTitle(QStringLiteral("Mortar Types"));
    Chrome::backOnly(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_listTypes->setObjectName(QStringLiteral("listTypes"));
    m_listTypes->setRenderer(ReferenceRenderers::mortarIR());
    m_listTypes->setRows(types());
    connect(m_listTypes, &ItemList::changed, this, &mortarMain::listTypes_changeHandler);
    column->addWidget(m_listTypes);
    column->addWidget(SourcesLine::make(QStringLiteral("mortarMain")));
}

QList<Record> mortarMain::types() {
    return ReferenceText::tableRows(QStringLiteral("mortarMain"));
}

void mortarMain::creationComplete() {
    view1_creationCompleteHandler();
}

void mortarMain::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Mortar Types"));
}

void mortarMain::listTypes_changeHandler(int index) {
    if (index < 0 || index >= m_listTypes->rows().size())
        return;
    navigator()->push<mortarDetail>(m_listTypes->rows().at(index));
}
