#pragma once

#include "core/inspections/InspectionStore.h"
#include "platform/view/View.h"

class DropDownList;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The finding editor: the result, the note and the photo of one checklist item of one
// component. Save and the back key write the finding (insert or update by its key); Cancel
// writes nothing. Turning or removing a stored photo acts on the photo store at once.
//
// Data object: `selectedPart` (the tapped checklist row: label, data, id, img), `userData`
// (the inspection record), `PartName` and `PartType`.
class itemDetail : public View {
    Q_OBJECT
public:
    itemDetail();

    void creationComplete() override;
    bool backKey() override;
    Record returnObject() const override;

private:
    void init();
    FindingKey findingKey() const;
    qint64 inspectionId() const;
    void showStoredPhoto();
    void showPicture(const QImage& picture);
    void enablePhotoButtons(bool photoShown);

    void selectPicture();
    void galeryPicture();
    void onComplete(const QString& file);
    void deletePicture();
    void btnRotate_clickHandler();
    void completeHandler();
    void finishPendingTurns();

    // Writes the finding and starts the photo work; false when the row could not be written.
    [[nodiscard]] bool addSaveInspectionPart();
    // Saves, or tells the user which file could not be written; true when saved.
    [[nodiscard]] bool saveOrSay();
    QString nameForNewPhoto() const;
    void resizeAndCopyFile(const QString& name);
    void NextBtn_clickHandler();
    void button1_clickHandler();

    DropDownList* m_cmboResults;
    QPlainTextEdit* m_taNotes;
    QWidget* m_picGroup;
    QLabel* m_imageProblem;
    QPushButton* m_btnImage;
    QPushButton* m_btnDelete;
    QPushButton* m_btnRotate;
    QWidget* m_busy = nullptr;

    int m_rn = 0;
    bool m_existing = false;
    // The stored photo's name; null for a new finding, for none, and once the user removed it.
    QString m_storedName;
    // The file the camera or the gallery returned during this visit, and its quarter turns.
    QString m_imagefile;
    int m_newPhotoTurns = 0;
    int m_pendingTurns = 0;
};
