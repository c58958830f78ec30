#include "ui/shell/phoneAndLinks.h"

#include "core/shell/Settings.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/NumberDetails.h"
#include "ui/shell/PhoneLinkIR.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
Record entry(const char* name, const char* about, const char* phone, const char* website) {
    return {{QStringLiteral("name"), QString::fromUtf8(name)},
            {QStringLiteral("about"), QString::fromUtf8(about)},
            {QStringLiteral("phone"), QString::fromLatin1(phone)},
            {QStringLiteral("website"), QString::fromLatin1(website)}};
}

QPushButton* makerButton(const char* id, const char* caption, const char* iconPath) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(id));
    button->setIcon(assetIcon(QString::fromLatin1(iconPath)));
    button->setIconSize(QSize(32, 32));
    return button;
}
} // namespace

QList<Record> phoneAndLinks::entries() {
    return {
        entry("Chimney Safety Institute of America (CSIA)",
              "Non-profit educational body of the chimney and venting trade. It trains and certifies chimney "
              "sweeps (the CSIA Certified Chimney Sweep credential) and keeps a public search of certified "
              "professionals.",
              "", "https://www.csia.org"),
        entry("National Chimney Sweep Guild (NCSG)",
              "Trade association of chimney and venting service professionals in the United States: education, "
              "certifications, the Sweeping magazine and the yearly convention.",
              "317-837-1500", "https://www.ncsg.org"),
        entry("Hearth, Patio & Barbecue Association (HPBA)",
              "North American trade association of the hearth, patio and barbecue industries, speaking for makers, "
              "dealers and installers of stoves, fireplaces and inserts.",
              "", "https://www.hpba.org"),
        entry("National Fireplace Institute (NFI)",
              "The certification arm of the HPBA for hearth installers: NFI specialists for wood, gas and pellet "
              "appliances, and the Master Hearth Professional title for all three.",
              "", "https://www.nficertified.org"),
        entry("National Fire Protection Association (NFPA)",
              "Publishes the codes behind chimney and venting work: NFPA 211 (chimneys, fireplaces, vents and "
              "solid fuel-burning appliances), NFPA 54 (National Fuel Gas Code) and NFPA 31 (oil-burning "
              "equipment).",
              "617-770-3000", "https://www.nfpa.org"),
        entry("U.S. Consumer Product Safety Commission (CPSC)",
              "Federal safety agency for consumer products: recalls of heaters, stoves and carbon monoxide alarms, "
              "and reports of unsafe products on SaferProducts.gov. The number is its consumer hotline.",
              "800-638-2772", "https://www.cpsc.gov"),
        entry("U.S. Fire Administration (USFA)",
              "The fire agency of FEMA: home heating fire safety, fire data and material to hand out to customers.", "",
              "https://www.usfa.fema.gov"),
        entry("EPA Burn Wise",
              "The U.S. Environmental Protection Agency's program on safe, clean wood burning, with its list of "
              "EPA-certified wood stoves and heaters.",
              "", "https://www.epa.gov/burnwise"),
    };
}

phoneAndLinks::phoneAndLinks()
    : m_myList(new ItemList) {
    setTitle(QStringLiteral("Phone Numbers and Links"));
    Chrome::standard(this);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* intro = new QLabel(QStringLiteral("Trade organisations and safety bodies of chimney and hearth work. "
                                            "Tap one for its number and web site."));
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);
    setTextLook(intro, TextLook::Secondary);
    column->addWidget(intro);

    m_myList->setObjectName(QStringLiteral("myList"));
    m_myList->setRenderer([](const Record& row, int) { return new PhoneLinkIR(row); });
    m_myList->setRows(entries());
    connect(m_myList, &ItemList::changed, this, &phoneAndLinks::myList_changeHandler);
    column->addWidget(m_myList, 1);

    QPushButton* call = makerButton("button3", "Call Us", "icons/phone.png");
    makePrimary(call);
    connect(call, &QPushButton::clicked, this, &phoneAndLinks::button3_clickHandler);
    column->addWidget(call);
    QPushButton* site = makerButton("button2", "Visit Our Web Site", "icons/Traveler.png");
    connect(site, &QPushButton::clicked, this, &phoneAndLinks::button2_clickHandler);
    column->addWidget(site);
    addElement(page);
}

void phoneAndLinks::myList_changeHandler(int index) {
    if (index >= 0 && index < m_myList->rows().size())
        navigator()->push<NumberDetails>(m_myList->rows().at(index));
}

void phoneAndLinks::button3_clickHandler() {
    Application* app = Application::instance();
    app->services().launcher->open(NumberDetails::telLink(app->setting(Settings::makerPhone)));
}

void phoneAndLinks::button2_clickHandler() {
    Application* app = Application::instance();
    app->services().launcher->open(QUrl(app->setting(Settings::makerSiteUrl)));
}
