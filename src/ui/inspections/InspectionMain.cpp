#include "ui/inspections/InspectionMain.h"

#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/inspections/CardColumn.h"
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
    setTextLook(heading, TextLook::Heading);
    page->column()->addWidget(heading);

    m_iList = new CardColumn;
    m_iList->setObjectName(QStringLiteral("iList"));
    m_iList->setSpacing(20);
    page->column()->addWidget(m_iList);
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

// Only the IDs are read up front; a card reads its record, components and photos when it is
// made, as it comes near the part of the list on screen.
void InspectionMain::createList() {
    const Storage& storage = Application::instance()->storage();
    m_store = std::make_unique<InspectionStore>(storage);
    m_photos = std::make_unique<PhotoStore>(storage);
    m_ids = m_store->inspectionIds();
    if (m_ids.isEmpty()) {
        m_iList->setCards(1, [](int) { return new InsNoAlert; });
        return;
    }
    m_iList->setCards(int(m_ids.size()), [this](int index) {
        auto* card = new InspectionPreview;
        card->setInspection(m_store->inspection(m_ids.at(index)), *m_store, *m_photos);
        return card;
    });
}

void InspectionMain::btnBack_clickHandler() {
    navigator()->pop();
}

void InspectionMain::btnAdd_clickHandler() {
    navigator()->push<addEditCustomer>();
}
