#pragma once

#include "platform/view/View.h"

class ItemList;

// The reports saved in the report folder, one row per file; a row opens that report.
class InspectionPDFList : public View {
    Q_OBJECT
public:
    // The report folder in the shared document area.
    static constexpr const char* folder = "InspectionsToSend";

    InspectionPDFList();

protected:
    void creationComplete() override;

private:
    void fileList_changeHandler(int index);

    ItemList* fileList;
};
