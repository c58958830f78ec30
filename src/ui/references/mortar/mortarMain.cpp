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
    const char* const table[][4] = {
        {"Type N Mortar", "1 - 1 - 6",
         "General purpose.  Interior or exterior, above or below grade, load bearing or not.", "750 p.s.i."},
        {"Type M Mortar", "3 – 1 – 12 ", "Below grade for load bearing.", "2500 p.s.i."},
        {"Type O Mortar", "1 – 2 – 9 ", "Pointing up, above grade non-load bearing.", "350 p.s.i."},
        {"Type S Mortar", "2 – 1 – 9 ", "Below grade: foundation walls, retaining walls, walkways etc.", "1800 p.s.i."},
        {"Type K Mortar", "1 – 3 – 10 ", "Historic restorations, soft brick.", "75 p.s.i."},
        {"Lime Mortar", "0 – 1 – 3",
         "Historic restoration, but don’t do it.  The only reason it was ever used is because Portland wasn’t "
         "invented yet.  Use Type K.",
         "VERY LOW"},
        {"Glass Block Mortar", "*1 – 1 – 4", "Setting glass blocks; *use waterproof mortar.", "?"},
    };
    QList<Record> rows;
    for (const auto& row : table)
        rows.append({{QStringLiteral("type"), QString::fromUtf8(row[0])},
                     {QStringLiteral("mix"), QString::fromUtf8(row[1])},
                     {QStringLiteral("purpose"), QString::fromUtf8(row[2])},
                     {QStringLiteral("strength"), QString::fromUtf8(row[3])}});
    return rows;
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
