#pragma once

#include "platform/Record.h"

#include <QFrame>

class PhotoStore;
class QHBoxLayout;
class QLabel;
class QPushButton;
class ThumbnailRow;

// The card of one component on the inspection detail screen: the picture of the component's
// worst result, its name, a thumbnail per photographed finding and the button that opens its
// checklist. A card without PartData is the placeholder of an inspection without components.
class PartListContainer : public QFrame {
    Q_OBJECT
public:
    explicit PartListContainer(QWidget* parent = nullptr);

    // selection: the component's grouped row (InspectionID, PartName, PartType);
    // userData: the screen's inspection record. Reads the component's findings.
    void setPartData(const Record& partData, const PhotoStore& photos);
    Record PartData() const { return m_partData; }
    // Path of the result picture shown, below the install folder.
    QString resultPicture() const { return m_resultPicture; }

private:
    void showResultPicture(const QString& path);
    void btnEdit_clickHandler();

    Record m_partData;
    QString m_resultPicture;
    QLabel* m_resultIndicator;
    QLabel* m_partName;
    ThumbnailRow* m_pics;
    QPushButton* m_btnEdit;
};
