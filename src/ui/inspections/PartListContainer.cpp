#include "ui/inspections/PartListContainer.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "core/inspections/Results.h"
#include "platform/controls/Card.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "ui/inspections/ChecklistScreens.h"
#include "ui/inspections/ThumbnailRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString noProblemPicture = QStringLiteral("Alerts/noProblem.png");
const QString unsurePicture = QStringLiteral("Alerts/unsure.png");
const QString problemPicture = QStringLiteral("Alerts/problem.png");

Record selectionOf(const Record& partData) {
    return partData.value(QStringLiteral("selection")).toMap();
}

Record userDataOf(const Record& partData) {
    return partData.value(QStringLiteral("userData")).toMap();
}
} // namespace

PartListContainer::PartListContainer(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("PartListContainer"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    auto* main = new Card;
    main->setObjectName(QStringLiteral("Main"));
    outer->addWidget(main);

    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(12, 8, 12, 12);
    auto* header = new QHBoxLayout;
    m_resultIndicator = new QLabel;
    m_resultIndicator->setObjectName(QStringLiteral("resultIndicator"));
    m_resultIndicator->setFixedSize(40, 40);
    m_resultIndicator->setScaledContents(true);
    m_partName = new QLabel;
    m_partName->setObjectName(QStringLiteral("partName"));
    m_partName->setWordWrap(true);
    m_partName->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    header->addWidget(m_resultIndicator);
    header->addWidget(m_partName, 1);
    layout->addLayout(header);

    m_pics = new ThumbnailRow;
    layout->addWidget(m_pics);

    m_btnEdit = new QPushButton(QStringLiteral("Open Checklist"));
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    connect(m_btnEdit, &QPushButton::clicked, this, &PartListContainer::btnEdit_clickHandler);
    layout->addWidget(m_btnEdit);

    // Until PartData is set, the card is the placeholder of an inspection without components.
    m_partName->setText(QStringLiteral("No Inspected Parts"));
    m_btnEdit->hide();
    m_resultIndicator->hide();
}

void PartListContainer::setPartData(const Record& partData, const PhotoStore& photos) {
    m_partData = partData;
    const Record selection = selectionOf(partData);
    const QString partName = selection.value(QStringLiteral("PartName")).toString();
    const qint64 id = InspectionRecord::id(userDataOf(partData));
    m_partName->setText(partName);
    m_btnEdit->show();
    m_resultIndicator->show();
    showResultPicture(noProblemPicture);

    InspectionStore store(Application::instance()->storage());
    for (const Record& finding : store.componentFindings(id, partName)) {
        const QString result = finding.value(QStringLiteral("Result")).toString();
        if (result == Results::unsure() && m_resultPicture != problemPicture)
            showResultPicture(unsurePicture);
        else if (result == Results::problem())
            showResultPicture(problemPicture);
        const QVariant image = finding.value(QStringLiteral("image"));
        if (!image.isNull())
            m_pics->addPhoto(photos, id, image);
    }
}

void PartListContainer::showResultPicture(const QString& path) {
    m_resultPicture = path;
    m_resultIndicator->setPixmap(assetPixmap(path));
}

void PartListContainer::btnEdit_clickHandler() {
    if (m_partData.isEmpty())
        return;
    const QString type = selectionOf(m_partData).value(QStringLiteral("PartType")).toString();
    ChecklistScreens::pushForType(Application::instance()->navigator(), type, m_partData);
}
