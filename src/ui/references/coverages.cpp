#include "ui/references/coverages.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/references/CoveragesInfo.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"

#include <QVBoxLayout>

coverages::coverages()
    : m_chemicals(new ItemList) {
    setTitle(QStringLiteral("Chemical Coverages and Application Information"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_chemicals->setObjectName(QStringLiteral("chemicals"));
    m_chemicals->setRenderer(ItemList::iconLabelMessage(QStringLiteral("sName"), QStringLiteral("message")));
    m_chemicals->setRows(chemicalRows());
    connect(m_chemicals, &ItemList::changed, this, &coverages::chemicals_changeHandler);
    column->addWidget(m_chemicals);
}

QList<Record> coverages::chemicalRows() {
    const char* const table[][2] = {
        {"CC", "Crown coating, brush-on"},
        {"CS", "Crown sealer, thick coat"},
        {"CWCC", "Crown coating for cold weather"},
        {"FS", "Flashing sealant"},
        {"CSWB", "Water repellent, water-based"},
        {"CSSB", "Water repellent, solvent-based"},
        {"CSV", "Water repellent for mixed masonry"},
        {"MS", "Masonry sealer for brick, concrete and block"},
        {"FC", "Flashing and crown coating, thick coat"},
        {"WT", "Masonry water treatment"},
        {"MIDC", "Masonry repair mortar, 25 lb bag"},
        {"T", "Insulating mix for liners"},
        {"CCP", "Patching compound with bonding agent"},
        {"CTP", "Patching compound"},
        {"ST", "Smoke chamber sealant"},
        {"CCS", "Smoke chamber coating"},
    };
    QList<Record> rows;
    for (const auto& row : table)
        rows.append({{QStringLiteral("sName"), QString::fromUtf8(row[1])},
                     {QStringLiteral("message"), QStringLiteral("Product code %1").arg(QLatin1String(row[0]))},
                     {QStringLiteral("sDesc"), QLatin1String(row[0])}});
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
