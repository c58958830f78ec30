#pragma once

#include "platform/view/View.h"

class QVBoxLayout;

// One whole job sheet on a read-only page: the customer, then every section under its heading,
// with stored list positions turned back into their texts.
class JobSheetView : public View {
    Q_OBJECT
public:
    JobSheetView();

    // The texts the page shows for a stored flue size, damper size or appliance position; any
    // other value gives the empty text.
    static QString Flue(const QVariant& index);
    static QString Damper(const QVariant& index);
    static QString Appliance(const QVariant& index);

protected:
    void creationComplete() override;

private:
    void AddCustomer(const Record& row);
    void addMainArea(const QString& heading);
    void SetGroup(const QString& caption, const QString& value);
    void addSpace(int count = 1);
    void addPicture();
    void addNotes(const QString& notes);

    QVBoxLayout* m_gMain;
};
