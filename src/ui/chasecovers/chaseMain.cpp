#include "ui/chasecovers/chaseMain.h"

#include "platform/controls/EmptyHint.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/chasecovers/SelectChase.h"
#include "ui/chasecovers/chaseCoverIR.h"
#include "ui/chasecovers/chaseData.h"
#include "ui/chasecovers/chaseData2.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QPushButton>
#include <QVBoxLayout>

chaseMain::chaseMain()
    : m_coverList(new ItemList) {
    setTitle(QStringLiteral("Chase Covers"));
    Chrome::standard(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    m_coverList->setObjectName(QStringLiteral("coverList"));
    m_coverList->setRenderer([](const Record& row, int) { return new chaseCoverIR(row); });
    column->addWidget(m_coverList, 1);
    EmptyHint::attach(m_coverList, QStringLiteral("No chase covers yet. Tap \"New Chase Cover\" to draw the first."));
    auto* btnAddNew = new QPushButton(QStringLiteral("New Chase Cover"));
    btnAddNew->setObjectName(QStringLiteral("btnAddNew"));
    makePrimary(btnAddNew);
    column->addWidget(btnAddNew);
    addElement(content);

    connect(btnAddNew, &QPushButton::clicked, this, &chaseMain::btnAddNew_clickHandler);
    connect(m_coverList, &ItemList::changed, this, &chaseMain::coverList_changeHandler);
}

void chaseMain::creationComplete() {
    openDB();
}

void chaseMain::openDB() {
    Application::instance()->sendTrack(QStringLiteral("Chase Covers"));
    m_store =
        std::make_unique<ChaseCoverStore>(ChaseCoverStore::openCopyingTemplate(Application::instance()->storage()));
    if (!m_store->isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(ChaseCoverStore::fileName));
    getAllCovers();
}

void chaseMain::getAllCovers() {
    m_coverList->setRows(m_store->covers());
}

void chaseMain::coverList_changeHandler(int index) {
    const Record row = m_coverList->rows().value(index);
    bool isNumber = false;
    const double holes = row.value(QStringLiteral("holes")).toDouble(&isNumber);
    if (isNumber && holes == 1)
        navigator()->push<chaseData>(row);
    else
        navigator()->push<chaseData2>(row);
}

void chaseMain::btnAddNew_clickHandler() {
    navigator()->push<SelectChase>();
}
