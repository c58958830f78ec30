#pragma once

#include "platform/Record.h"

#include "platform/controls/Card.h"

class InspectionStore;
class PhotoStore;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ThumbnailRow;

// The card of one inspection on the inspection list: the customer data, one label per
// component, a thumbnail per photographed finding and the five buttons that open the
// inspection's screens. It pushes them through the application's one view stack.
class InspectionPreview : public Card {
    Q_OBJECT
public:
    explicit InspectionPreview(QWidget* parent = nullptr);

    Record Inspection() const { return m_inspection; }
    // Shows the record and reads its components and photos.
    void setInspection(const Record& inspection, InspectionStore& store, const PhotoStore& photos);

private:
    void showRecord();
    void addComponents(InspectionStore& store);
    void addThumbnails(InspectionStore& store, const PhotoStore& photos);
    QPushButton* addButton(QGridLayout* rows, const QString& id, const QString& caption,
                           void (InspectionPreview::*handler)());

    void btnView_clickHandler();
    void btnSend_clickHandler();
    void btnEdit_clickHandler();
    void btnSync_clickHandler();
    void btnDel_clickHandler();

    Record m_inspection;
    QLabel* m_insName;
    QLabel* m_address;
    QLabel* m_csz;
    QLabel* m_date;
    QLabel* m_insLevel;
    QVBoxLayout* m_insParts;
    ThumbnailRow* m_pics;
    QPushButton* m_btnSync = nullptr;
};
