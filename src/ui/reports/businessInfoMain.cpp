#include "ui/reports/businessInfoMain.h"

#include "core/reports/BusinessInfoStore.h"
#include "core/reports/BusinessLogo.h"
#include "platform/Logging.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int logoWidth = 240;
constexpr int logoHeight = 120;
} // namespace

businessInfoMain::businessInfoMain() {
    setTitle(QStringLiteral("businessInfoMain"));
    Chrome::backOnly(this);

    auto* page = new Page;
    m_page = page;
    auto* intro = new QLabel(QStringLiteral("Your business details and logo appear on the cover of every "
                                            "inspection report."));
    intro->setWordWrap(true);
    setTextLook(intro, TextLook::Secondary);
    page->column()->addWidget(intro);

    addInput(QStringLiteral("cName"), QStringLiteral("Business Name"));
    addInput(QStringLiteral("iName"), QStringLiteral("Inspector / Contact Name"), Qt::ImhNoPredictiveText);
    addInput(QStringLiteral("iAddress"), QStringLiteral("Street Address"));
    addInput(QStringLiteral("iCity"), QStringLiteral("City"));
    addInput(QStringLiteral("iState"), QStringLiteral("State"));
    addInput(QStringLiteral("iZip"), QStringLiteral("Zip Code"), Qt::ImhPreferNumbers);
    addInput(QStringLiteral("iTelephone"), QStringLiteral("Telephone"), Qt::ImhDialableCharactersOnly);
    addInput(QStringLiteral("iEmail"), QStringLiteral("E-mail Address"), Qt::ImhEmailCharactersOnly);

    auto* logoCaption = new QLabel(QStringLiteral("Logo"));
    page->column()->addSpacing(8);
    page->column()->addWidget(logoCaption);
    m_logo = new QLabel;
    m_logo->setObjectName(QStringLiteral("logoFile"));
    m_logo->setFixedSize(logoWidth, logoHeight);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setStyleSheet(
        QStringLiteral("background: #FFFFFF; border: 1px solid %1;").arg(QLatin1String(Palette::cardBorder)));
    page->column()->addWidget(m_logo, 0, Qt::AlignHCenter);

    auto* logoButtons = new QHBoxLayout;
    auto* btnLogo = new QPushButton(QStringLiteral("Choose Logo"));
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    connect(btnLogo, &QPushButton::clicked, this, &businessInfoMain::btnLogo_clickHandler);
    m_btnDelete = new QPushButton(QStringLiteral("Delete Logo"));
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    makeDestructive(m_btnDelete);
    m_btnDelete->hide();
    connect(m_btnDelete, &QPushButton::clicked, this, &businessInfoMain::btnDelete_clickHandler);
    logoButtons->addWidget(btnLogo);
    logoButtons->addWidget(m_btnDelete);
    page->column()->addLayout(logoButtons);

    page->column()->addSpacing(16);
    auto* formButtons = new QHBoxLayout;
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &businessInfoMain::btnCancel_clickHandler);
    auto* btnSave = new QPushButton(QStringLiteral("Save"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    makePrimary(btnSave);
    connect(btnSave, &QPushButton::clicked, this, &businessInfoMain::btnSave_clickHandler);
    formButtons->addWidget(btnCancel);
    formButtons->addWidget(btnSave);
    page->column()->addLayout(formButtons);
    page->column()->addStretch(1);
    addElement(page);
}

businessInfoMain::~businessInfoMain() = default;

QLineEdit* businessInfoMain::addInput(const QString& id, const QString& caption, Qt::InputMethodHints hints) {
    auto* label = new QLabel(caption);
    auto* input = new TextInput;
    input->setObjectName(id);
    input->setPrompt(caption);
    input->setInputMethodHints(hints);
    label->setBuddy(input);
    m_page->column()->addWidget(label);
    m_page->column()->addWidget(input);
    m_inputs.append(input);
    return input;
}

void businessInfoMain::creationComplete() {
    const Storage& storage = Application::instance()->storage();
    m_store = std::make_unique<BusinessInfoStore>(storage);
    if (!m_store->isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(BusinessInfoStore::fileName));
    const Record profile = m_store->profile();
    // A NULL contact marks a profile never saved: the form stays empty.
    if (profile.value(QStringLiteral("Contact")).isNull())
        return;
    const QStringList& columns = BusinessInfoStore::textColumns();
    for (int i = 0; i < columns.size(); ++i)
        m_inputs[i]->setText(profile.value(columns[i]).toString());
    const QString logo = profile.value(QStringLiteral("logoFile")).toString();
    if (!logo.isEmpty()) {
        m_imageFile = logo;
        showLogo(storage.path(Storage::Root::Private, logo));
        m_btnDelete->show();
    }
}

void businessInfoMain::showLogo(const QString& path) {
    const QPixmap picture(path);
    if (picture.isNull())
        m_logo->clear();
    else
        m_logo->setPixmap(picture.scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void businessInfoMain::btnLogo_clickHandler() {
    Application::instance()->services().mediaPicker->pickFromGallery(this, [this](const QString& path) {
        if (path.isEmpty())
            return;
        m_updateFile = path;
        showLogo(path);
    });
}

void businessInfoMain::btnDelete_clickHandler() {
    if (m_imageFile.isEmpty())
        return;
    const Storage& storage = Application::instance()->storage();
    m_logo->clear();
    // A logo file that cannot be removed stays behind unused once Save empties logoFile.
    if (storage.exists(Storage::Root::Private, m_imageFile) && !storage.remove(Storage::Root::Private, m_imageFile))
        qCWarning(lcUi) << "the deleted logo" << m_imageFile << "stays behind unused";
    m_imageFile.clear();
    // The picture is empty now, so a pick made before the delete is dropped as well.
    m_updateFile.clear();
}

void businessInfoMain::btnSave_clickHandler() {
    Record profile;
    const QStringList& columns = BusinessInfoStore::textColumns();
    for (int i = 0; i < columns.size(); ++i)
        profile.insert(columns[i], m_inputs[i]->text());
    QString logoFile = m_imageFile;
    if (!m_updateFile.isEmpty())
        logoFile = BusinessLogo::replace(Application::instance()->storage(), m_imageFile, m_updateFile);
    profile.insert(QStringLiteral("logoFile"), logoFile);
    // After a failed save the file may have been mended: the next try opens it afresh.
    if (!m_store)
        m_store = std::make_unique<BusinessInfoStore>(Application::instance()->storage());
    if (!m_store->save(profile)) {
        StorageMessages::saveFailed(this, QString::fromLatin1(BusinessInfoStore::fileName));
        m_store.reset();
        return;
    }
    navigator()->pop();
}

void businessInfoMain::btnCancel_clickHandler() {
    navigator()->pop();
}
