#include "ui/references/coverages.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/references/CoveragesInfo.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

coverages::coverages()
    : m_chemicals(new ItemList) {
    setTitle(QStringLiteral("Chemical Coverages and Application Information"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_chemicals->setObjectName(QStringLiteral("chemicals"));
    m_chemicals->setRenderer(ItemList::iconLabelMessage(QStringLiteral("sName")));
    m_chemicals->setRows(chemicalRows());
    connect(m_chemicals, &ItemList::changed, this, &coverages::chemicals_changeHandler);
    column->addWidget(m_chemicals);
    column->addWidget(SourcesLine::make(QStringLiteral("coverages")));
}

// The products are known here by their codes only: no source at hand describes them.
QList<Record> coverages::chemicalRows() {
    QList<Record> rows;
    for (const char* code :
         {"CC", "CS", "CWCC", "FS", "CSWB", "CSSB", "CSV", "MS", "FC", "WT", "MIDC", "T", "CCP", "CTP", "ST", "CCS"})
        rows.append({{QStringLiteral("sName"), QStringLiteral("Product code %1").arg(QLatin1String(code))},
                     {QStringLiteral("sDesc"), QLatin1String(code)}});
    return rows;
}

void coverages::creationComplete() {
    ReferenceText::sendPing(QStringLiteral("Chemical Coverages"));
}

void coverages::chemicals_changeHandler(int index) {
    if (index < 0 || index >= m_chemicals->rows().size())
        return;
    navigator()->push<CoveragesInfo>(m_chemicals->rows().at(index));
}
