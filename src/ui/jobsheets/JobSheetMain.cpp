#include "ui/jobsheets/JobSheetMain.h"

#include "platform/controls/EmptyHint.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/jobsheets/JobSheetIR.h"
#include "ui/jobsheets/JobSheetView.h"
#include "ui/jobsheets/jobSheetDetail.h"
#include "ui/jobsheets/jsDelete.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScroller>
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
    : m_sheetList(new QListWidget) {
    setTitle(QStringLiteral("Job Sheets"));
    Chrome::standard(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);
    m_sheetList->setObjectName(QStringLiteral("sheetList"));
    m_sheetList->setItemDelegate(new JobSheetIR(m_sheetList));
    m_sheetList->setUniformItemSizes(true);
    m_sheetList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_sheetList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(m_sheetList->viewport(), QScroller::LeftMouseButtonGesture);
    EmptyHint::attach(m_sheetList, QStringLiteral("No job sheets yet. Tap \"New Sheet\" to start one."));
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
    connect(m_sheetList, &QListWidget::itemClicked, this, &JobSheetMain::enableBtns);
}

void JobSheetMain::creationComplete() {
    openDB();
}

void JobSheetMain::openDB() {
    Application::instance()->sendTrack(QStringLiteral("Job Sheets"));
    m_store = std::make_unique<JobSheetStore>(JobSheetStore::openCopyingTemplate(Application::instance()->storage()));
    if (!m_store->isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(JobSheetStore::fileName));
    getAllCovers();
}

void JobSheetMain::getAllCovers() {
    m_rows = m_store->list();
    QStringList labels;
    labels.reserve(m_rows.size());
    for (const Record& row : m_rows)
        labels << JobSheetIR::label(row);
    m_sheetList->addItems(labels);
}

Record JobSheetMain::selectedRow() const {
    const int index = m_sheetList->currentRow();
    return index >= 0 && index < m_rows.size() ? m_store->readOne(m_rows.at(index).value(QStringLiteral("id")))
                                               : Record();
}

void JobSheetMain::enableBtns() {
    for (QPushButton* button : {m_btnEdit, m_btnDelete, m_btnViewSheet})
        button->setEnabled(true);
}

void JobSheetMain::btnAddNew1_clickHandler() {
    navigator()->push<jobSheetDetail>();
}

void JobSheetMain::btnEdit_clickHandler() {
    navigator()->push<jobSheetDetail>(selectedRow());
}

void JobSheetMain::btnDelete_clickHandler() {
    navigator()->push<jsDelete>(selectedRow());
}

void JobSheetMain::btnViewSheet_clickHandler() {
    navigator()->push<JobSheetView>(selectedRow());
}
