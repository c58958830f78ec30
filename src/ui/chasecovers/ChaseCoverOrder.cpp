#include "ui/chasecovers/ChaseCoverOrder.h"

#include "core/shell/Settings.h"
#include "platform/Http.h"
#include "platform/Logging.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/controls/Toast.h"
#include "platform/controls/WrapLabel.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/chasecovers/addCompany.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString folder = QStringLiteral("ChaseCovers");
const int orderBoxSide = 120;

QString companyBlock(const Record& company) {
    const auto value = [&company](const char* column) { return company.value(QLatin1String(column)).toString(); };
    return QStringList{value("CompanyName"),
                       value("name"),
                       value("address"),
                       value("city") + QStringLiteral(", ") + value("state") + QStringLiteral("  ") + value("zip"),
                       value("telephone"),
                       value("email")}
        .join(QLatin1Char('\n'));
}
} // namespace

ChaseCoverOrder::ChaseCoverOrder(const Member& member)
    : m_member(member)
    , m_lblcompanyInfo(new WrapLabel)
    , m_rStainless(new QRadioButton(QStringLiteral("Stainless Steel")))
    , m_rGalv(new QRadioButton(QStringLiteral("Galvanized Steel")))
    , m_chkPickUp(new QCheckBox(QStringLiteral("I will pick the cover up")))
    , m_taInstructions(new QPlainTextEdit)
    , m_btnOrder(new QPushButton(QStringLiteral("Send Order")))
    , m_vOrder(nullptr) {
    setTitle(QStringLiteral("Order / Quote"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    auto* orderFrom = new QLabel(QStringLiteral("Order from"));
    setTextLook(orderFrom, TextLook::Secondary);
    column->addWidget(orderFrom);
    m_lblcompanyInfo->setObjectName(QStringLiteral("lblcompanyInfo"));
    column->addWidget(m_lblcompanyInfo);
    auto* btnNewCompany = new QPushButton(QStringLiteral("Company Info"));
    btnNewCompany->setObjectName(QStringLiteral("btnNewCompany"));
    column->addWidget(btnNewCompany);
    column->addSpacing(8);

    auto* material = new QLabel(QStringLiteral("Material"));
    setTextLook(material, TextLook::Secondary);
    column->addWidget(material);
    for (QRadioButton* radio : {m_rStainless, m_rGalv}) {
        radio->setAutoExclusive(false);
        column->addWidget(radio);
    }
    m_rStainless->setObjectName(QStringLiteral("rStainless"));
    m_rGalv->setObjectName(QStringLiteral("rGalv"));
    m_chkPickUp->setObjectName(QStringLiteral("chkPickUp"));
    column->addWidget(m_chkPickUp);
    auto* instructions = new QLabel(QStringLiteral("Special instructions"));
    setTextLook(instructions, TextLook::Secondary);
    column->addWidget(instructions);
    m_taInstructions->setObjectName(QStringLiteral("taInstructions"));
    m_taInstructions->setTabChangesFocus(true);
    m_taInstructions->setStyleSheet(QStringLiteral("min-height: 120px; max-height: 120px;"));
    column->addWidget(m_taInstructions);

    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    makePrimary(m_btnOrder);
    // Without a company, or once sent, the button must look as unavailable as it is.
    column->addWidget(m_btnOrder);
    m_lblNoCompany = new QLabel(QStringLiteral("An order is sent from your company's details: enter them with "
                                               "Company Info first."));
    m_lblNoCompany->setObjectName(QStringLiteral("lblNoCompany"));
    makeReason(m_lblNoCompany);
    m_lblNoCompany->hide();
    column->addWidget(m_lblNoCompany);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    column->addWidget(btnCancel);
    column->addStretch(1);
    addElement(page);

    // The busy indicator stands in a box over the middle of the screen, where the user sees it
    // whatever part of the form is scrolled into view.
    m_orderBox = new QFrame;
    m_orderBox->setObjectName(QStringLiteral("vOrder"));
    m_orderBox->setAttribute(Qt::WA_StyledBackground);
    m_orderBox->setStyleSheet(
        QStringLiteral("QFrame#vOrder { background: rgba(38, 50, 56, 200); border-radius: 8px; }"));
    m_orderBox->setFixedSize(orderBoxSide, orderBoxSide);
    m_vOrder = new QVBoxLayout(m_orderBox);
    m_vOrder->setAlignment(Qt::AlignCenter);
    addElement(m_orderBox, Placement::Free);
    m_orderBox->hide();

    connect(m_btnOrder, &QPushButton::clicked, this, &ChaseCoverOrder::btnOrder_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, [this] { navigator()->pop(); });
    connect(btnNewCompany, &QPushButton::clicked, this, &ChaseCoverOrder::btnNewCompany_clickHandler);
    connect(m_rStainless, &QRadioButton::clicked, this, [this] { material_clickHandler(m_rStainless, m_rGalv); });
    connect(m_rGalv, &QRadioButton::clicked, this, [this] { material_clickHandler(m_rGalv, m_rStainless); });
}

void ChaseCoverOrder::creationComplete() {
    init();
}

void ChaseCoverOrder::init() {
    openDB();
    m_lblcompanyInfo->clear();
    m_company = m_store->company();
    if (m_company)
        m_lblcompanyInfo->setText(companyBlock(*m_company));
    else
        m_btnOrder->setEnabled(false);
    m_lblNoCompany->setVisible(!m_company);
}

void ChaseCoverOrder::openDB() {
    m_store =
        std::make_unique<ChaseCoverStore>(ChaseCoverStore::openCopyingTemplate(Application::instance()->storage()));
    if (!m_store->isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(ChaseCoverStore::fileName));
}

void ChaseCoverOrder::sizeChanged() {
    placeOrderBox();
}

void ChaseCoverOrder::placeOrderBox() {
    m_orderBox->move((body()->width() - orderBoxSide) / 2, (body()->height() - orderBoxSide) / 2);
}

void ChaseCoverOrder::material_clickHandler(QRadioButton* tapped, QRadioButton* other) {
    other->setChecked(!tapped->isChecked());
}

void ChaseCoverOrder::btnNewCompany_clickHandler() {
    navigator()->push<addCompany>(m_company.value_or(Record()));
}

void ChaseCoverOrder::btnOrder_clickHandler() {
    Application* app = Application::instance();
    const QString relativePath =
        folder + QLatin1Char('/') +
        OrderSheet::fileName(data().value(QStringLiteral("refName")).toString(), app->services().clock->now());
    // A file of that name belongs to an order not yet delivered; it must not be overwritten.
    if (app->storage().exists(Storage::Root::Private, relativePath)) {
        Toast::show(this, QStringLiteral("An order of this name is still waiting to be sent. Please try again in a "
                                         "moment."));
        return;
    }
    if (!savePDF(relativePath, drawSheet()))
        return;
    m_btnOrder->setEnabled(false);
    m_vOrder->addWidget(new BusyIndicator);
    placeOrderBox();
    m_orderBox->show();
    sendSheet(relativePath);
}

QByteArray ChaseCoverOrder::drawSheet() {
    const Storage& storage = Application::instance()->storage();
    const QByteArray diagram = storage.read(Storage::Root::Install, QString::fromLatin1(m_member.diagram));
    const QByteArray logo = storage.read(Storage::Root::Install, QStringLiteral("assets/mLogo.jpg"));
    const OrderSheet::Choices choices{m_rStainless->isChecked(), m_chkPickUp->isChecked(),
                                      m_taInstructions->toPlainText()};
    return OrderSheet::draw(m_member.holes, data(), m_company.value_or(Record()), choices, diagram, logo);
}

bool ChaseCoverOrder::savePDF(const QString& relativePath, const QByteArray& sheet) {
    const Storage& storage = Application::instance()->storage();
    if (!sheet.isEmpty() && storage.write(Storage::Root::Private, relativePath, sheet))
        return true;
    qCWarning(lcUi) << "order sheet not saved:" << storage.path(Storage::Root::Private, relativePath);
    Toast::show(this, QStringLiteral("The order sheet could not be saved in %1. The phone's storage may be full or "
                                     "read-only: free some space and try again.")
                          .arg(storage.path(Storage::Root::Private, folder)));
    return false;
}

void ChaseCoverOrder::sendSheet(const QString& relativePath) {
    Application* app = Application::instance();
    Http::UploadHandlers handlers;
    handlers.completed = [relativePath, screen = QPointer<ChaseCoverOrder>(this)] { killFile(relativePath, screen); };
    handlers.failed = [screen = QPointer<ChaseCoverOrder>(this)](const QString&) { sendFailed(screen); };
    // The upload reports to the HTTP client, which outlives this screen, so that its completion
    // still deletes the file when the user has left the screen.
    app->http().upload(
        app->setting(Settings::makerServiceUrl), QStringLiteral("/php-form-action.php"),
        {{QStringLiteral("uEmail"), m_company.value_or(Record()).value(QStringLiteral("email")).toString()}},
        app->storage().path(Storage::Root::Private, relativePath), &app->http(), handlers);
}

void ChaseCoverOrder::killFile(const QString& relativePath, QPointer<ChaseCoverOrder> screen) {
    if (!Application::instance()->storage().remove(Storage::Root::Private, relativePath))
        qCWarning(lcUi) << "sent order sheet not removed:" << relativePath;
    if (!screen || screen->navigator()->activeView() != screen)
        return;
    screen->removeBusyIndicator();
    // The screen goes; the one below says that the order went.
    Navigator* navigator = screen->navigator();
    navigator->pop();
    Toast::show(navigator->activeView(), QStringLiteral("Order sent"));
}

// The sheet stays in private storage and the form keeps its choices; Order may be tried again.
void ChaseCoverOrder::sendFailed(QPointer<ChaseCoverOrder> screen) {
    if (!screen || screen->navigator()->activeView() != screen)
        return;
    screen->removeBusyIndicator();
    screen->m_btnOrder->setEnabled(true);
    Toast::show(screen, QString::fromLatin1(Http::failureMessage));
}

void ChaseCoverOrder::removeBusyIndicator() {
    while (QLayoutItem* item = m_vOrder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_orderBox->hide();
}
