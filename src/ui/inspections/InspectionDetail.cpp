#include "ui/inspections/InspectionDetail.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/ButtonRow.h"
#include "platform/controls/Page.h"
#include "platform/controls/WrapLabel.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/inspections/PartListContainer.h"
#include "ui/inspections/addEditCustomer.h"
#include "ui/inspections/inspectionComponents.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* addLabel(QVBoxLayout* column, const QString& id) {
    auto* label = new WrapLabel;
    label->setObjectName(id);
    column->addWidget(label);
    return label;
}

QString field(const Record& record, const char* name) {
    return record.value(QString::fromLatin1(name)).toString();
}
} // namespace

InspectionDetail::InspectionDetail() {
    setTitle(QStringLiteral("Edit Inspection"));
    Chrome::standard(this);

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    m_lblName = addLabel(column, QStringLiteral("lblName"));
    setTextLook(m_lblName, TextLook::Heading);
    m_lblAddress = addLabel(column, QStringLiteral("lblAddress"));
    m_lblCity = addLabel(column, QStringLiteral("lblCity"));
    m_lblPhone = addLabel(column, QStringLiteral("lblPhone"));
    m_lblEmail = addLabel(column, QStringLiteral("lblEmail"));
    m_lblLevel = addLabel(column, QStringLiteral("lblLevel"));
    m_lblMonth = addLabel(column, QStringLiteral("lblMonth"));

    auto* buttons = new ButtonRow;
    auto* btnEditName = new QPushButton(QStringLiteral("Edit Customer"));
    btnEditName->setObjectName(QStringLiteral("btnEditName"));
    connect(btnEditName, &QPushButton::clicked, this, &InspectionDetail::btnEditName_clickHandler);
    auto* btnAddPart = new QPushButton(QStringLiteral("Add Component"));
    btnAddPart->setObjectName(QStringLiteral("btnAddPart"));
    makePrimary(btnAddPart);
    connect(btnAddPart, &QPushButton::clicked, this, &InspectionDetail::btnAddPart_clickHandler);
    buttons->addButton(btnEditName);
    buttons->addButton(btnAddPart);
    column->addWidget(buttons);

    auto* parts = new QWidget;
    parts->setObjectName(QStringLiteral("PartsListItems"));
    m_partsListItems = new QVBoxLayout(parts);
    m_partsListItems->setContentsMargins(0, 0, 0, 0);
    m_partsListItems->setSpacing(0);
    column->addWidget(parts);
    column->addStretch(1);
    addElement(page);
}

void InspectionDetail::creationComplete() {
    adoptReturnedRecord();
    showRecord();
    createComponentCards();
}

void InspectionDetail::adoptReturnedRecord() {
    if (hasReturnNotice() && !returnNotice().isEmpty())
        setData(returnNotice());
}

void InspectionDetail::showRecord() {
    const Record r = data();
    m_lblName->setText(field(r, "Name"));
    m_lblAddress->setText(field(r, "Address"));
    m_lblCity->setText(InspectionRecord::cityStateZip(r));
    m_lblPhone->setText(QStringLiteral("Phone: ") + field(r, "Telephone"));
    m_lblEmail->setText(QStringLiteral("Email: ") + field(r, "Email"));
    m_lblLevel->setText(field(r, "LevelOfInspection"));
    m_lblMonth->setText(InspectionRecord::dateText(r));
}

void InspectionDetail::createComponentCards() {
    const Storage& storage = Application::instance()->storage();
    const PhotoStore photos(storage);
    const QList<Record> components = InspectionStore(storage).components(InspectionRecord::id(data()));
    for (const Record& component : components) {
        auto* card = new PartListContainer;
        card->setPartData({{QStringLiteral("selection"), component}, {QStringLiteral("userData"), data()}}, photos);
        m_partsListItems->addWidget(card);
    }
    if (components.isEmpty())
        m_partsListItems->addWidget(new PartListContainer);
}

void InspectionDetail::btnEditName_clickHandler() {
    navigator()->push<addEditCustomer>(data());
}

void InspectionDetail::btnAddPart_clickHandler() {
    navigator()->push<inspectionComponents>(data());
}
