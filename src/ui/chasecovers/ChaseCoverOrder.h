#pragma once

#include "core/chasecovers/ChaseCoverStore.h"
#include "core/chasecovers/OrderSheet.h"
#include "platform/view/View.h"

#include <QPointer>

#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The common ground of the two order screens: the orderer's company, the material, pick-up or
// shipping and the instructions; Order draws the sheet, keeps it under ChaseCovers/ and uploads
// it to the maker's order script with the company's e-mail. When the upload completes the file
// is deleted and the screen that sent it closes.
class ChaseCoverOrder : public View {
    Q_OBJECT
public:
    struct Member {
        OrderSheet::Holes holes;
        const char* diagram;
    };

protected:
    explicit ChaseCoverOrder(const Member& member);

    void creationComplete() override;
    void sizeChanged() override;

private:
    void init();
    void placeOrderBox();
    void openDB();
    void btnOrder_clickHandler();
    void btnNewCompany_clickHandler();
    void material_clickHandler(QRadioButton* tapped, QRadioButton* other);
    QByteArray drawSheet();
    // Writes the sheet; a sheet that cannot be written is reported, and false returned.
    [[nodiscard]] bool savePDF(const QString& relativePath, const QByteArray& sheet);
    void sendSheet(const QString& relativePath);
    static void killFile(const QString& relativePath, QPointer<ChaseCoverOrder> screen);
    static void sendFailed(QPointer<ChaseCoverOrder> screen);
    void removeBusyIndicator();

    Member m_member;
    std::unique_ptr<ChaseCoverStore> m_store;
    std::optional<Record> m_company;
    QLabel* m_lblcompanyInfo;
    QLabel* m_lblNoCompany = nullptr;
    QRadioButton* m_rStainless;
    QRadioButton* m_rGalv;
    QCheckBox* m_chkPickUp;
    QPlainTextEdit* m_taInstructions;
    QPushButton* m_btnOrder;
    QVBoxLayout* m_vOrder;
    QFrame* m_orderBox = nullptr;
};
