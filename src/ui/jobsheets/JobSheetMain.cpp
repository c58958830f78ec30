#include "ui/jobsheets/JobSheetMain.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/jobsheets/JobSheetIR.h"
#include "ui/jobsheets/JobSheetView.h"
#include "ui/jobsheets/jobSheetDetail.h"
#include "ui/jobsheets/jsDelete.h"
#include "ui/shell/Chrome.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton* makeButton(const char* id, const QString& caption, QGridLayout* grid, int row, int column) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(id));
    grid->addWidget(button, row, column);
    return button;
}
} // namespace

JobSheetMain::JobSheetMain()
    : m_sheetList(new ItemList) {
    setTitle(QStringLiteral("Job Sheets"));
    Chrome::standard(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    m_sheetList->setObjectName(QStringLiteral("sheetList"));
    m_sheetList->setRenderer([](const Record& row, int) { return new JobSheetIR(row); });
    column->addWidget(m_sheetList, 1);

    auto* group = new QWidget;
    group->setObjectName(QStringLiteral("BtnGroup"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    auto* btnAddNew1 = makeButton("btnAddNew1", QStringLiteral("New Sheet"), grid, 0, 0);
    makePrimary(btnAddNew1);
    m_btnViewSheet = makeButton("btnViewSheet", QStringLiteral("View Sheet"), grid, 0, 1);
    m_btnEdit = makeButton("btnEdit", QStringLiteral("Edit"), grid, 1, 0);
    m_btnDelete = makeButton("btnDelete", QStringLiteral("Delete"), grid, 1, 1);
    makeDestructive(m_btnDelete);
    column->addWidget(group);
    addElement(content);

    for (QPushButton* button : {m_btnEdit, m_btnDelete, m_btnViewSheet})
        button->setEnabled(false);
    connect(btnAddNew1, &QPushButton::clicked, this, &JobSheetMain::btnAddNew1_clickHandler);
    connect(m_btnEdit, &QPushButton::clicked, this, &JobSheetMain::btnEdit_clickHandler);
    connect(m_btnDelete, &QPushButton::clicked, this, &JobSheetMain::btnDelete_clickHandler);
    connect(m_btnViewSheet, &QPushButton::clicked, this, &JobSheetMain::btnViewSheet_clickHandler);
    connect(m_sheetList, &ItemList::changed, this, &JobSheetMain::enableBtns);
}

void JobSheetMain::creationComplete() {
    openDB();
}

void JobSheetMain::openDB() {
    Application::instance()->sendTrack(QStringLiteral("Job Sheets"));
    m_store = std::make_unique<JobSheetStore>(JobSheetStore::openCopyingTemplate(Application::instance()->storage()));
    getAllCovers();
}

void JobSheetMain::getAllCovers() {
    m_sheetList->setRows(m_store->list());
}

void JobSheetMain::enableBtns() {
    for (QPushButton* button : {m_btnEdit, m_btnDelete, m_btnViewSheet})
        button->setEnabled(true);
}

void JobSheetMain::btnAddNew1_clickHandler() {
    navigator()->push<jobSheetDetail>();
}

void JobSheetMain::btnEdit_clickHandler() {
    navigator()->push<jobSheetDetail>(m_sheetList->selectedRow());
}

void JobSheetMain::btnDelete_clickHandler() {
    navigator()->push<jsDelete>(m_sheetList->selectedRow());
}

void JobSheetMain::btnViewSheet_clickHandler() {
    navigator()->push<JobSheetView>(m_sheetList->selectedRow());
}
