#pragma once

#include "core/jobsheets/JobSheetStore.h"
#include "platform/view/View.h"

#include <memory>

class QListWidget;
class QPushButton;

// The job sheet list, the way into the job sheets: every stored sheet, reloaded on every
// creation, and the buttons to start, edit, delete or read a sheet.
class JobSheetMain : public View {
    Q_OBJECT
public:
    JobSheetMain();

protected:
    void creationComplete() override;

private:
    void openDB();
    void getAllCovers();
    Record selectedRow() const;
    void enableBtns();
    void btnAddNew1_clickHandler();
    void btnEdit_clickHandler();
    void btnDelete_clickHandler();
    void btnViewSheet_clickHandler();

    QListWidget* m_sheetList;
    QList<Record> m_rows;
    QPushButton* m_btnEdit;
    QPushButton* m_btnDelete;
    QPushButton* m_btnViewSheet;
    std::unique_ptr<JobSheetStore> m_store;
};
