#pragma once

#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/view/View.h"

#include <memory>

class CardColumn;

// The inspection list: one card per inspection record, rebuilt from the database each time the
// screen is created (only the cards on screen and near it are built), and the way to a new
// inspection.
class InspectionMain : public View {
    Q_OBJECT
public:
    InspectionMain();

    void creationComplete() override;

private:
    void createList();
    void btnBack_clickHandler();
    void btnAdd_clickHandler();

    CardColumn* m_iList;
    std::unique_ptr<InspectionStore> m_store;
    std::unique_ptr<PhotoStore> m_photos;
    QList<qint64> m_ids;
};
