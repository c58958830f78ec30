#include "ui/inspections/InspectionPreview.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/WrapLabel.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/SendInspection.h"
#include "ui/inspections/DeleteInspection.h"
#include "ui/inspections/InspectionDetail.h"
#include "ui/inspections/ThumbnailRow.h"
#include "ui/inspections/testView.h"
#include "ui/reports/EmailInspection.h"

#include <QGridLayout>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* makeLabel(const QString& id, QVBoxLayout* layout) {
    auto* label = new WrapLabel;
    label->setObjectName(id);
    layout->addWidget(label);
    return label;
}

QString field(const Record& record, const char* name) {
    return record.value(QString::fromLatin1(name)).toString();
}
} // namespace

InspectionPreview::InspectionPreview(QWidget* parent)
    : Card(parent) {
    setObjectName(QStringLiteral("InspectionPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(4);
    m_insName = makeLabel(QStringLiteral("insName"), layout);
    setTextLook(m_insName, TextLook::CardTitle);
    m_address = makeLabel(QStringLiteral("address"), layout);
    m_csz = makeLabel(QStringLiteral("csz"), layout);
    m_date = makeLabel(QStringLiteral("date"), layout);
    m_insLevel = makeLabel(QStringLiteral("insLevel"), layout);

    auto* parts = new QWidget;
    parts->setObjectName(QStringLiteral("insParts"));
    m_insParts = new QVBoxLayout(parts);
    m_insParts->setContentsMargins(0, 4, 0, 4);
    m_insParts->setSpacing(2);
    layout->addWidget(parts);

    m_pics = new ThumbnailRow;
    layout->addWidget(m_pics);

    // Two rows of buttons, so that each keeps a finger's width on the narrowest phone.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    addButton(buttons, QStringLiteral("btnView"), QStringLiteral("View"), &InspectionPreview::btnView_clickHandler);
    addButton(buttons, QStringLiteral("btnSend"), QStringLiteral("Email"), &InspectionPreview::btnSend_clickHandler);
    makePrimary(addButton(buttons, QStringLiteral("btnEdit"), QStringLiteral("Edit"),
                          &InspectionPreview::btnEdit_clickHandler));
    m_btnSync = addButton(buttons, QStringLiteral("btnSync"), QStringLiteral("Upload"),
                          &InspectionPreview::btnSync_clickHandler);
    makeDestructive(addButton(buttons, QStringLiteral("btnDel"), QStringLiteral("Delete"),
                              &InspectionPreview::btnDel_clickHandler));
    layout->addLayout(buttons);
}

QPushButton* InspectionPreview::addButton(QGridLayout* rows, const QString& id, const QString& caption,
                                          void (InspectionPreview::*handler)()) {
    const int columns = 3;
    const int index = rows->count();
    auto* button = new QPushButton(caption);
    button->setObjectName(id);
    makeCompact(button);
    connect(button, &QPushButton::clicked, this, handler);
    rows->addWidget(button, index / columns, index % columns);
    return button;
}

void InspectionPreview::setInspection(const Record& inspection, InspectionStore& store, const PhotoStore& photos) {
    m_inspection = inspection;
    showRecord();
    addComponents(store);
    addThumbnails(store, photos);
}

void InspectionPreview::showRecord() {
    const Record& r = m_inspection;
    m_insName->setText(field(r, "Name"));
    m_address->setText(field(r, "Address"));
    m_csz->setText(InspectionRecord::cityStateZip(r));
    m_date->setText(InspectionRecord::dateText(r));
    m_insLevel->setText(field(r, "LevelOfInspection"));
}

void InspectionPreview::addComponents(InspectionStore& store) {
    const QList<Record> components = store.components(InspectionRecord::id(m_inspection));
    for (const Record& component : components) {
        auto* label = new WrapLabel(component.value(QStringLiteral("PartName")).toString());
        label->setObjectName(QStringLiteral("partLabel"));
        setTextLook(label, TextLook::Fine);
        m_insParts->addWidget(label);
    }
    m_btnSync->setVisible(!components.isEmpty());
}

void InspectionPreview::addThumbnails(InspectionStore& store, const PhotoStore& photos) {
    const qint64 id = InspectionRecord::id(m_inspection);
    for (const Record& finding : store.findingImages(id)) {
        const QVariant image = finding.value(QStringLiteral("image"));
        if (!image.isNull())
            m_pics->addPhoto(photos, id, image);
    }
}

void InspectionPreview::btnView_clickHandler() {
    Application::instance()->navigator().push<testView>(m_inspection);
}

void InspectionPreview::btnSend_clickHandler() {
    Application::instance()->navigator().push<EmailInspection>(m_inspection);
}

void InspectionPreview::btnEdit_clickHandler() {
    Application::instance()->navigator().push<InspectionDetail>(m_inspection);
}

void InspectionPreview::btnSync_clickHandler() {
    Application::instance()->navigator().push<SendInspection>(m_inspection);
}

void InspectionPreview::btnDel_clickHandler() {
    Application::instance()->navigator().push<DeleteInspection>(m_inspection);
}
