#include "ui/chasecovers/addCompany.h"

#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct CompanyField {
    ColumnField field;
    Qt::InputMethodHints hints;
};

constexpr CompanyField fields[] = {
    {{"iCname", "Company Name", "CompanyName", "cName"}, Qt::ImhNone},
    {{"iName", "Contact Name", "name", "name"}, Qt::ImhNone},
    {{"iAddress", "Street Address", "address", "address"}, Qt::ImhNone},
    {{"iCity", "City", "city", "city"}, Qt::ImhNone},
    {{"iState", "State", "state", "state"}, Qt::ImhNone},
    {{"iZip", "Zip", "zip", "zip"}, Qt::ImhPreferNumbers},
    {{"iPhone", "Telephone", "telephone", "phone"}, Qt::ImhDialableCharactersOnly},
    {{"iEmail", "E-mail", "email", "email"}, Qt::ImhEmailCharactersOnly},
};
} // namespace

addCompany::addCompany() {
    setTitle(QStringLiteral("Company Info"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    auto* iUser = new QLabel(QStringLiteral("Your company is printed on every chase cover order, and the maker answers "
                                            "the order at its e-mail address."));
    iUser->setObjectName(QStringLiteral("iUser"));
    iUser->setWordWrap(true);
    page->column()->addWidget(iUser);
    for (const CompanyField& wanted : fields) {
        auto* caption = new QLabel(QString::fromLatin1(wanted.field.caption));
        setTextLook(caption, TextLook::Secondary);
        TextInput* field = m_inputs.add(wanted.field);
        field->setInputMethodHints(wanted.hints);
        page->column()->addWidget(caption);
        page->column()->addWidget(field);
    }
    page->column()->addSpacing(8);
    auto* btnSave = new QPushButton(QStringLiteral("Save"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    makePrimary(btnSave);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    page->column()->addWidget(btnSave);
    page->column()->addWidget(btnCancel);
    page->column()->addStretch(1);
    addElement(page);

    connect(btnSave, &QPushButton::clicked, this, &addCompany::btnSave_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, [this] { navigator()->pop(); });
}

void addCompany::creationComplete() {
    initView();
}

void addCompany::initView() {
    m_update = !data().isEmpty();
    m_inputs.fill(data());
}

void addCompany::btnSave_clickHandler() {
    const Record company = m_inputs.values();
    ChaseCoverStore store = ChaseCoverStore::openPrivate(Application::instance()->storage());
    if (m_update ? store.updateCompany(company) : store.insertCompany(company))
        navigator()->pop();
    else
        StorageMessages::saveFailed(this, QString::fromLatin1(ChaseCoverStore::fileName));
}
