#include "ui/inspections/InspectionMain.h"

#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/inspections/CardStyle.h"
#include "ui/inspections/InsNoAlert.h"
#include "ui/inspections/InspectionPreview.h"
#include "ui/inspections/addEditCustomer.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InspectionMain::InspectionMain() {
    setTitle(QStringLiteral("Inspections"));
    Chrome::hiddenActionBar(this);
    setStyleSheet(CardStyle::sheet());

    auto* page = new Page;
    auto* top = new QHBoxLayout;
    auto* btnBack = new QPushButton(QStringLiteral("Back"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    connect(btnBack, &QPushButton::clicked, this, &InspectionMain::btnBack_clickHandler);
    auto* btnAdd = new QPushButton(QStringLiteral("New Inspection"));
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    makePrimary(btnAdd);
    connect(btnAdd, &QPushButton::clicked, this, &InspectionMain::btnAdd_clickHandler);
    top->addWidget(btnBack);
    top->addStretch(1);
    top->addWidget(btnAdd);
    page->column()->addLayout(top);

    auto* heading = new QLabel(QStringLiteral("Inspections"));
    heading->setProperty("heading", true);
    page->column()->addWidget(heading);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("iList"));
    m_iList = new QVBoxLayout(list);
    m_iList->setContentsMargins(0, 0, 0, 0);
    m_iList->setSpacing(0);
    page->column()->addWidget(list);
    page->column()->addStretch(1);
    addElement(page);
}

void InspectionMain::creationComplete() {
    Application* app = Application::instance();
    app->sendTrack(QStringLiteral("Inspections"));
    if (!InspectionStore::ensurePrivateCopy(app->storage()))
        StorageMessages::setupFailed(this, InspectionStore::fileName());
    createList();
}

void InspectionMain::createList() {
    Application* app = Application::instance();
    InspectionStore store(app->storage());
    const PhotoStore photos(app->storage());
    const QList<Record> records = store.inspections();
    for (const Record& record : records) {
        auto* card = new InspectionPreview;
        card->setInspection(record, store, photos);
        m_iList->addWidget(card);
    }
    if (records.isEmpty())
        m_iList->addWidget(new InsNoAlert);
}

void InspectionMain::btnBack_clickHandler() {
    navigator()->pop();
}

void InspectionMain::btnAdd_clickHandler() {
    navigator()->push<addEditCustomer>();
}
