#pragma once

#include "platform/view/View.h"

#include <optional>

class ItemList;
class QLineEdit;
class QPlainTextEdit;

// The customer header of a job sheet (name, address, telephone) and the hub that opens its ten
// sections. A new sheet's row is inserted at the first save with all three fields filled.
class jobSheetDetail : public View {
    Q_OBJECT
public:
    jobSheetDetail();

protected:
    void added() override;
    void creationComplete() override;

private:
    bool fieldsFilled() const;
    QVariant sheetId() const;
    Record handOver() const;
    // Writes the header; false, with a message shown, only when the store failed.
    [[nodiscard]] bool SaveJobSheet();
    [[nodiscard]] bool saveWhenDue();
    void lstJobParts_changeHandler(int index);
    void btnBack_clickHandler();

    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtAddress;
    QLineEdit* m_txtPhone;
    ItemList* m_lstJobParts;
    int m_saveFlag = 0;
    QString m_id;
    std::optional<Record> m_returned;
    int m_selectedPart = -1;
};
