#pragma once

#include "platform/view/View.h"

#include <QString>

#include <memory>

class BusinessInfoStore;
class Page;
class QLabel;
class QLineEdit;
class QPushButton;

// The business profile editor: the user's business details and logo, printed on the cover of
// every inspection report.
class businessInfoMain : public View {
    Q_OBJECT
public:
    businessInfoMain();
    ~businessInfoMain() override;

    void creationComplete() override;

private:
    void btnLogo_clickHandler();
    void btnDelete_clickHandler();
    void btnSave_clickHandler();
    void btnCancel_clickHandler();
    void showLogo(const QString& path);
    QLineEdit* addInput(const QString& id, const QString& caption, Qt::InputMethodHints hints = Qt::ImhNone);

    QList<QLineEdit*> m_inputs; // in the order of BusinessInfoStore::textColumns()
    Page* m_page;
    QLabel* m_logo;
    QPushButton* m_btnDelete;
    std::unique_ptr<BusinessInfoStore> m_store;
    QString m_imageFile;  // the stored logo's file name, empty when none is held
    QString m_updateFile; // the picked logo's path, empty until one is picked
};
