/*
 * Assembles the running application from storage roots, settings and device services, and brings
 * up its first screen. rootsFrom and defaultSettings prepare what the constructor takes; launch
 * then reaches the menu through start, either behind a splash or at once. Screens belong to the
 * navigator, which works in the window's viewport and may call on services and storage, so it has
 * to be the first of these to go. Services passed in by the caller are used through plain pointers
 * and are not deleted here.
 */
#include "app/Flumora.h"

#include "core/shell/UsagePing.h"
#include "platform/SystemServices.h"
#include "platform/controls/SystemCredentialStore.h"
#include "platform/controls/SystemMediaPicker.h"
#include "platform/view/Assets.h"
#include "ui/shell/FlumoraMainView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>

// Every service is constructed, even one that the caller replaces, so each place in m_services has
// a fallback.
struct Flumora::OwnedServices {
    SystemLauncher launcher;
    SystemMediaPicker mediaPicker;
    SystemCredentialStore credentials;
    SystemNetworkInterfaces network;
    SystemClock clock;
    SystemRandomSource random;
};

namespace {
// T is deduced from both arguments, so their static types must agree; that is why the constructor
// casts each owned service to its interface.
template <class T> T* orOwn(T* given, T& own) {
    return given ? given : &own;
}

// The first occurrence of the flag counts. A flag in last place gives an empty string, which
// firstSet passes over.
QString argumentValue(const QStringList& arguments, const QString& flag) {
    const qsizetype i = arguments.indexOf(flag);
    return i >= 0 && i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
}

// Candidates stand in order of precedence. An environment variable set to nothing counts as not
// given.
QString firstSet(std::initializer_list<QString> candidates) {
    for (const QString& c : candidates)
        if (!c.isEmpty())
            return c;
    return {};
}
} // namespace

// Initialisation follows the order of the members in the header: m_owned must exist before
// m_services points into it, and m_window before the navigator takes its viewport.
Flumora::Flumora(const Roots& roots, const Settings& settings, const DeviceServices& services)
    : m_settings(settings)
    , m_storage(roots.install, roots.privateStorage, roots.shared)
    , m_owned(std::make_unique<OwnedServices>())
    , m_services{orOwn(services.launcher, static_cast<Launcher&>(m_owned->launcher)),
                 orOwn(services.mediaPicker, static_cast<MediaPicker&>(m_owned->mediaPicker)),
                 orOwn(services.credentials, static_cast<CredentialStore&>(m_owned->credentials)),
                 orOwn(services.network, static_cast<NetworkInterfaces&>(m_owned->network)),
                 orOwn(services.clock, static_cast<Clock&>(m_owned->clock)),
                 orOwn(services.random, static_cast<RandomSource&>(m_owned->random))}
    , m_navigator(new Navigator(m_window.viewport(), this)) {
    QDir().mkpath(roots.privateStorage);
    QDir().mkpath(roots.shared);
    m_window.setNavigator(m_navigator);
    connect(m_navigator, &Navigator::quitRequested, &m_window, &QWidget::close);
}

// The navigator is also a QObject child, but children are deleted by the base destructor, after
// the members are gone. Deleting it here also removes it from the child list, so it is not deleted
// twice.
Flumora::~Flumora() {
    // Screens are deleted before the services and storage they may use.
    delete m_navigator;
    m_navigator = nullptr;
}

Flumora::Roots Flumora::rootsFrom(const QStringList& arguments) {
    const QString standardData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString builtInstall = QStringLiteral(FLUMORA_BUILD_INSTALL_ROOT);
    // For a binary in /opt/x/bin this is /opt/x/bin/../share/flumora; if it exists, it wins over
    // the path compiled in.
    const QString nextToBinary =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/flumora"));
    Roots roots;
    roots.install = firstSet({argumentValue(arguments, QStringLiteral("--install-root")),
                              qEnvironmentVariable("FLUMORA_INSTALL_ROOT"),
                              QFileInfo::exists(nextToBinary) ? nextToBinary : builtInstall});
    roots.privateStorage = firstSet({argumentValue(arguments, QStringLiteral("--private-root")),
                                     qEnvironmentVariable("FLUMORA_PRIVATE_ROOT"), standardData});
    roots.shared =
        firstSet({argumentValue(arguments, QStringLiteral("--shared-root")),
                  qEnvironmentVariable("FLUMORA_SHARED_ROOT"), QDir(documents).filePath(QStringLiteral("Flumora"))});
    return roots;
}

Settings Flumora::defaultSettings() {
    Settings defaults;
    defaults.set(Settings::makerServiceUrl, QStringLiteral(FLUMORA_DEFAULT_MAKERSERVICEURL));
    defaults.set(Settings::productServiceUrl, QStringLiteral(FLUMORA_DEFAULT_PRODUCTSERVICEURL));
    defaults.set(Settings::accountServiceUrl, QStringLiteral(FLUMORA_DEFAULT_ACCOUNTSERVICEURL));
    defaults.set(Settings::makerSiteUrl, QStringLiteral(FLUMORA_DEFAULT_MAKERSITEURL));
    defaults.set(Settings::makerPhone, QStringLiteral(FLUMORA_DEFAULT_MAKERPHONE));
    defaults.set(Settings::feedbackEmail, QStringLiteral(FLUMORA_DEFAULT_FEEDBACKEMAIL));
    defaults.set(Settings::sizingHandbookUrl, QStringLiteral(FLUMORA_DEFAULT_SIZINGHANDBOOKURL));
    defaults.set(Settings::fanSizingUrl, QStringLiteral(FLUMORA_DEFAULT_FANSIZINGURL));
    defaults.set(Settings::fuelStatsUrl, QStringLiteral(FLUMORA_DEFAULT_FUELSTATSURL));
    return Settings::fromEnvironment(defaults);
}

// In an ordinary start this returns before the menu is up; the timer needs a running event loop to
// go on.
void Flumora::launch() {
    // Decoded while the window, the fonts and the splash are being made.
    preloadAssets(FlumoraMainView::pictures());
    // A start timed by the cold-start benchmark: the main menu at once, drawn once, then quit.
    if (qEnvironmentVariableIsSet("FLUMORA_QUIT_AT_MENU")) {
        start();
        m_window.show();
        m_window.grab();
        // Queued, because a quit before the event loop runs would have no effect.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    QPixmap picture(m_storage.path(Storage::Root::Install, QStringLiteral("assets/splash.png")));
    const QSize screenSize = m_window.size();
    // Letterbox: the whole picture, scaled to fit with its proportions kept, on the bar colour.
    QPixmap canvas(screenSize);
    canvas.fill(QColor(0x26, 0x32, 0x38));
    // Without a readable picture the splash is the plain bar colour.
    if (!picture.isNull()) {
        const QPixmap scaled = picture.scaled(screenSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        // A square picture on a 480 by 800 window is scaled to 480 by 480 and drawn at (0, 160).
        painter.drawPixmap((screenSize.width() - scaled.width()) / 2, (screenSize.height() - scaled.height()) / 2,
                           scaled);
    }
    auto* splash = new QSplashScreen(canvas);
    splash->show();
    QTimer::singleShot(1000, this, [this, splash] {
        start();
        m_window.show();
        splash->finish(&m_window);
        // finish closes the splash but does not delete it, and it has no parent that would.
        splash->deleteLater();
    });
}

void Flumora::start() {
    m_navigator->push<FlumoraMainView>();
}

QString Flumora::versionNumber() const {
    return QStringLiteral(FLUMORA_VERSION_NUMBER);
}

QString Flumora::versionLabel() const {
    return QStringLiteral(FLUMORA_VERSION_LABEL);
}

void Flumora::sendTrack(const QString& page) {
    // The date comes from the clock service, so a caller that supplies a clock also decides the
    // date in the ping.
    m_http.getAndForget(setting(Settings::makerServiceUrl), QLatin1String(UsagePing::path),
                        UsagePing::query(page, m_services.clock->today()));
}

void Flumora::openViewMenu() {
    m_navigator->menuKey();
}
