#include "ui/shell/NumberDetails.h"

#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QHBoxLayout* iconRow(const char* iconPath, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel;
    icon->setFixedSize(48, 48);
    icon->setPixmap(
        assetPixmap(QString::fromLatin1(iconPath)).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    row->addWidget(icon);
    row->addWidget(button, 1);
    return row;
}
} // namespace

NumberDetails::NumberDetails()
    : m_name(new QLabel)
    , m_details(new QLabel)
    , m_btnPhone(new QPushButton)
    , m_webBtn(new QPushButton(QStringLiteral("Open Web Site"))) {
    setTitle(QStringLiteral("Chimney Professionals Directory"));
    Chrome::standard(this);

    auto* page = new Page;
    m_name->setObjectName(QStringLiteral("lblName"));
    setTextLook(m_name, TextLook::Heading);
    m_name->setWordWrap(true);
    page->column()->addWidget(m_name);
    m_details->setObjectName(QStringLiteral("lblDetails"));
    m_details->setWordWrap(true);
    page->column()->addWidget(m_details);
    page->column()->addSpacing(8);

    m_btnPhone->setObjectName(QStringLiteral("btnPhone"));
    makePrimary(m_btnPhone);
    connect(m_btnPhone, &QPushButton::clicked, this, &NumberDetails::btnPhone_clickHandler);
    page->column()->addLayout(iconRow("icons/phone.png", m_btnPhone));
    m_webBtn->setObjectName(QStringLiteral("webBtn"));
    connect(m_webBtn, &QPushButton::clicked, this, &NumberDetails::webBtn_clickHandler);
    page->column()->addLayout(iconRow("icons/Traveler.png", m_webBtn));
    page->column()->addStretch(1);
    addElement(page);
}

QUrl NumberDetails::telLink(const QString& number) {
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(number, QUrl::DecodedMode);
    return link;
}

void NumberDetails::creationComplete() {
    const Record entry = data();
    m_name->setText(entry.value(QStringLiteral("name")).toString());
    m_details->setText(entry.value(QStringLiteral("about")).toString());
    const QString phone = entry.value(QStringLiteral("phone")).toString();
    // An entry without a public number has nothing to dial.
    m_btnPhone->setText(phone.isEmpty() ? QStringLiteral("No public number listed") : QStringLiteral("Call ") + phone);
    m_btnPhone->setEnabled(!phone.isEmpty());
    checkDev();
}

void NumberDetails::checkDev() {
    const QList<NetworkInterfaceInfo> interfaces = Application::instance()->services().network->interfaces();
    for (const NetworkInterfaceInfo& candidate : interfaces) {
        const QString name = candidate.name.toLower();
        if ((name == QStringLiteral("wifi") || name == QStringLiteral("mobile")) && candidate.active) {
            m_webBtn->setEnabled(true);
            return;
        }
        m_webBtn->setEnabled(false);
    }
}

void NumberDetails::btnPhone_clickHandler() {
    Application::instance()->services().launcher->open(telLink(data().value(QStringLiteral("phone")).toString()));
}

void NumberDetails::webBtn_clickHandler() {
    Application::instance()->services().launcher->open(QUrl(data().value(QStringLiteral("website")).toString()));
}
