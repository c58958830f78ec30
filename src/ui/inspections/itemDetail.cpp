#include "ui/inspections/itemDetail.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/PhotoImages.h"
#include "core/inspections/PhotoStore.h"
#include "core/inspections/Results.h"
#include "platform/Logging.h"
#include "platform/controls/ButtonRow.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "platform/controls/WrapLabel.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int busySide = 200;
const int largestPhotoSide = 300;
const int photoButtonWidth = 168;
const int notesHeight = 104;

QList<Record> resultRows() {
    QList<Record> rows;
    for (const QString& text : Results::all())
        rows.append({{QStringLiteral("label"), text}, {QStringLiteral("data"), text}});
    return rows;
}

QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    setTextLook(label, TextLook::Secondary);
    return label;
}

QPushButton* photoButton(const QString& id, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(id);
    return button;
}
} // namespace

itemDetail::itemDetail() {
    setTitle(QStringLiteral("Detail"));
    Chrome::hiddenActionBar(this);
    m_rn = Application::instance()->services().random->below(1000);

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    auto* lblPart = new WrapLabel;
    lblPart->setObjectName(QStringLiteral("lblPart"));
    setTextLook(lblPart, TextLook::Heading);
    column->addWidget(lblPart);

    column->addWidget(caption(QStringLiteral("Result:")));
    m_cmboResults = new DropDownList(QStringLiteral("cmboResults"));
    m_cmboResults->setRows(resultRows());
    column->addWidget(m_cmboResults);
    column->addWidget(caption(QStringLiteral("Notes:")));
    m_taNotes = new QPlainTextEdit;
    m_taNotes->setObjectName(QStringLiteral("taNotes"));
    m_taNotes->setFixedHeight(notesHeight);
    column->addWidget(m_taNotes);

    m_picGroup = new QWidget;
    m_picGroup->setObjectName(QStringLiteral("PicGroup"));
    auto* picLayout = new QVBoxLayout(m_picGroup);
    picLayout->setContentsMargins(0, 0, 0, 0);
    m_imageProblem = new QLabel;
    m_imageProblem->setObjectName(QStringLiteral("imageProblem"));
    m_imageProblem->setAlignment(Qt::AlignCenter);
    m_imageProblem->setStyleSheet(QStringLiteral("background: #EEEAE4; border: 1px solid #D6D0C6;"));
    picLayout->addWidget(m_imageProblem, 0, Qt::AlignHCenter);

    // The photo with its four buttons in a column beside it, so that the whole finding, Save
    // included, fits an upright phone.
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(m_picGroup, 0, Qt::AlignTop);
    auto* photoButtons = new QVBoxLayout;
    m_btnImage = photoButton(QStringLiteral("btnImage"), QStringLiteral("Camera"));
    auto* btnGalery = photoButton(QStringLiteral("btnGalery"), QStringLiteral("Gallery"));
    m_btnRotate = photoButton(QStringLiteral("btnRotate"), QStringLiteral("Turn"));
    m_btnDelete = photoButton(QStringLiteral("btnDelete"), QStringLiteral("Remove Photo"));
    connect(m_btnImage, &QPushButton::clicked, this, &itemDetail::selectPicture);
    connect(btnGalery, &QPushButton::clicked, this, &itemDetail::galeryPicture);
    connect(m_btnRotate, &QPushButton::clicked, this, &itemDetail::btnRotate_clickHandler);
    connect(m_btnDelete, &QPushButton::clicked, this, &itemDetail::deletePicture);
    for (QPushButton* button : {m_btnImage, btnGalery, m_btnRotate, m_btnDelete}) {
        button->setFixedWidth(photoButtonWidth);
        photoButtons->addWidget(button);
    }
    photoButtons->addStretch(1);
    photoRow->addLayout(photoButtons);
    column->addLayout(photoRow);
    enablePhotoButtons(false);

    auto* buttons = new ButtonRow;
    auto* btnCancel = photoButton(QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    auto* btnSave = photoButton(QStringLiteral("btnSave"), QStringLiteral("Save"));
    makePrimary(btnSave);
    connect(btnCancel, &QPushButton::clicked, this, &itemDetail::button1_clickHandler);
    connect(btnSave, &QPushButton::clicked, this, &itemDetail::NextBtn_clickHandler);
    buttons->addButton(btnCancel);
    buttons->addButton(btnSave);
    column->addWidget(buttons);
    column->addStretch(1);
    addElement(page);
}

void itemDetail::creationComplete() {
    init();
}

void itemDetail::init() {
    chrome()->setActionBarVisible(false);
    const Record part = data().value(QStringLiteral("selectedPart")).toMap();
    findChild<QLabel*>(QStringLiteral("lblPart"))->setText(part.value(QStringLiteral("label")).toString());
    m_cmboResults->setSelectedIndex(Results::indexOf(Results::notApplicable()));

    bool ok = false;
    const Record stored = InspectionStore(Application::instance()->storage()).finding(findingKey(), &ok);
    m_existing = ok && !stored.isEmpty();
    if (m_existing) {
        m_taNotes->setPlainText(stored.value(QStringLiteral("UserNote")).toString());
        m_cmboResults->setSelectedIndex(Results::indexOf(stored.value(QStringLiteral("Result")).toString()));
        const QVariant image = stored.value(QStringLiteral("image"));
        m_storedName = image.isNull() ? QString() : image.toString();
    }

    // The photo area is square, as wide as the photo group, which leaves room for its buttons.
    const int room = width() > 0 ? width() - 2 * 12 - 8 - photoButtonWidth : largestPhotoSide;
    const int side = qMin(largestPhotoSide, room);
    m_picGroup->setFixedWidth(side);
    m_imageProblem->setFixedSize(m_picGroup->width(), m_picGroup->width());
    showStoredPhoto();
    m_btnImage->setEnabled(Application::instance()->services().mediaPicker->hasCamera());
}

FindingKey itemDetail::findingKey() const {
    const Record part = data().value(QStringLiteral("selectedPart")).toMap();
    return {inspectionId(), data().value(QStringLiteral("PartName")).toString(),
            part.value(QStringLiteral("data")).toString()};
}

qint64 itemDetail::inspectionId() const {
    return InspectionRecord::id(data().value(QStringLiteral("userData")).toMap());
}

void itemDetail::showStoredPhoto() {
    if (m_storedName.isNull())
        return;
    const QImage picture =
        PhotoStore(Application::instance()->storage()).picture(inspectionId(), m_storedName, m_imageProblem->size());
    if (!picture.isNull())
        showPicture(picture);
}

void itemDetail::showPicture(const QImage& picture) {
    m_imageProblem->setPixmap(QPixmap::fromImage(picture));
    enablePhotoButtons(true);
}

void itemDetail::enablePhotoButtons(bool photoShown) {
    m_btnDelete->setEnabled(photoShown);
    m_btnRotate->setEnabled(photoShown);
}

void itemDetail::selectPicture() {
    Application::instance()->services().mediaPicker->takePhoto(this, [this](const QString& file) { onComplete(file); });
}

void itemDetail::galeryPicture() {
    Application::instance()->services().mediaPicker->pickFromGallery(this,
                                                                     [this](const QString& file) { onComplete(file); });
}

void itemDetail::onComplete(const QString& file) {
    if (file.isEmpty())
        return;
    finishPendingTurns();
    const QImage picture = PhotoImages::decodeFitted(file, m_imageProblem->size());
    m_imagefile = file;
    m_newPhotoTurns = 0;
    m_imageProblem->setPixmap(QPixmap::fromImage(picture));
    enablePhotoButtons(true);
}

void itemDetail::deletePicture() {
    finishPendingTurns();
    m_imagefile.clear();
    m_newPhotoTurns = 0;
    m_imageProblem->clear();
    if (!m_storedName.isNull()) {
        // A photo that cannot be removed stays behind unused once the finding is saved without it.
        if (!PhotoStore(Application::instance()->storage()).remove(inspectionId(), m_storedName))
            qCWarning(lcUi) << "the removed photo" << m_storedName << "stays behind";
        m_storedName = QString();
    }
    enablePhotoButtons(false);
}

void itemDetail::btnRotate_clickHandler() {
    if (!m_busy) {
        auto* busy = new QLabel(QStringLiteral("Turning the photo..."));
        busy->setObjectName(QStringLiteral("busy"));
        busy->setAlignment(Qt::AlignCenter);
        busy->setStyleSheet(QStringLiteral("background: rgba(38, 50, 56, 200); color: #FFFFFF; border-radius: 8px;"));
        addElement(busy, Placement::Free);
        busy->setGeometry(body()->width() / 2 - busySide / 2, body()->height() / 2 - busySide / 2, busySide, busySide);
        m_busy = busy;
    }
    ++m_pendingTurns;
    // Decoding and encoding run once the busy indicator has been drawn.
    QTimer::singleShot(0, this, &itemDetail::completeHandler);
}

void itemDetail::completeHandler() {
    if (m_pendingTurns == 0)
        return;
    --m_pendingTurns;
    if (!m_imagefile.isEmpty()) {
        m_newPhotoTurns = (m_newPhotoTurns + 1) % 4;
        showPicture(PhotoImages::decodeFitted(m_imagefile, m_imageProblem->size(), m_newPhotoTurns));
    } else if (!m_storedName.isNull()) {
        const PhotoStore photos(Application::instance()->storage());
        if (!photos.turnStored(inspectionId(), m_storedName))
            StorageMessages::saveFailed(this, m_storedName);
        showPicture(photos.picture(inspectionId(), m_storedName, m_imageProblem->size()));
    }
    if (m_pendingTurns == 0 && m_busy) {
        removeElement(m_busy);
        m_busy->deleteLater();
        m_busy = nullptr;
    }
}

void itemDetail::finishPendingTurns() {
    while (m_pendingTurns > 0)
        completeHandler();
}

QString itemDetail::nameForNewPhoto() const {
    // Another finding's photo may already hold the formed name; the next free prefix keeps both.
    const PhotoStore photos(Application::instance()->storage());
    for (int step = 0; step < 1000; ++step) {
        const QString name = PhotoStore::photoName((m_rn + step) % 1000, m_imagefile);
        if (name == m_storedName || photos.existingPath(inspectionId(), name).isEmpty())
            return name;
    }
    return PhotoStore::photoName(m_rn, m_imagefile);
}

bool itemDetail::addSaveInspectionPart() {
    finishPendingTurns();
    const bool newPhoto = !m_imagefile.isEmpty();
    const QString newName = newPhoto ? nameForNewPhoto() : QString();
    QVariant image;
    if (newPhoto)
        image = newName;
    else if (!m_storedName.isNull())
        image = m_storedName;

    InspectionStore store(Application::instance()->storage());
    const FindingKey key = findingKey();
    const QString note = m_taNotes->toPlainText();
    const QString result = Results::all().value(m_cmboResults->selectedIndex(), Results::notApplicable());
    const QString type = data().value(QStringLiteral("PartType")).toString();
    const bool written = m_existing ? store.updateFinding(key, note, result, image)
                                    : store.insertFinding(key, note, result, image, type);
    if (!written)
        return false;

    // The replaced photo is no longer named by the row; one that cannot be removed stays unused.
    if (newPhoto && !m_storedName.isNull() && m_storedName != newName &&
        !PhotoStore(Application::instance()->storage()).remove(inspectionId(), m_storedName))
        qCWarning(lcUi) << "the replaced photo" << m_storedName << "stays behind unused";
    if (newPhoto)
        resizeAndCopyFile(newName);
    return true;
}

void itemDetail::resizeAndCopyFile(const QString& name) {
    // The copy is written after the row, also when the editor has closed meanwhile.
    const Storage storage = Application::instance()->storage();
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [storage, source = m_imagefile, turns = m_newPhotoTurns, id = inspectionId(), name] {
                           if (!PhotoStore(storage).storeScaledCopy(source, turns, id, name))
                               qCWarning(lcUi) << "the photo" << name << "of inspection" << id << "is not stored";
                       });
}

void itemDetail::NextBtn_clickHandler() {
    if (saveOrSay())
        navigator()->pop();
}

void itemDetail::button1_clickHandler() {
    navigator()->pop();
}

bool itemDetail::backKey() {
    return saveOrSay();
}

bool itemDetail::saveOrSay() {
    if (addSaveInspectionPart())
        return true;
    StorageMessages::saveFailed(this, InspectionStore::fileName());
    return false;
}

Record itemDetail::returnObject() const {
    Record back = InspectionRecord::copyFields(data().value(QStringLiteral("userData")).toMap(),
                                               InspectionRecord::contactFields());
    back.insert(QStringLiteral("PartName"), data().value(QStringLiteral("PartName")));
    back.insert(QStringLiteral("PartType"), data().value(QStringLiteral("PartType")));
    return back;
}
