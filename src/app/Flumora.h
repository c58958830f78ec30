#pragma once

#include "core/shell/Settings.h"
#include "platform/Http.h"
#include "platform/Storage.h"
#include "platform/view/AppWindow.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"

#include <QObject>

#include <memory>

// The application object: owns the window, the one view stack, the settings, the storage roots,
// the device services and the HTTP client, and sends the usage ping.
class Flumora : public QObject, public Application {
    Q_OBJECT
public:
    struct Roots {
        QString install;
        QString privateStorage;
        QString shared;
    };

    // Services left null are served by the device's own.
    Flumora(const Roots& roots, const Settings& settings, const DeviceServices& services = {});
    ~Flumora() override;

    // Roots from the command line (--install-root, --private-root, --shared-root), then the
    // environment (FLUMORA_INSTALL_ROOT, FLUMORA_PRIVATE_ROOT, FLUMORA_SHARED_ROOT), then the
    // platform's standard places.
    static Roots rootsFrom(const QStringList& arguments);
    // The build-time defaults of every setting, with the environment's overrides.
    static Settings defaultSettings();

    // Shows the splash for at least 1000 ms, then the window with the main menu. With
    // FLUMORA_QUIT_AT_MENU set, shows the main menu at once and quits when it has been drawn.
    void launch();
    // Shows the main menu at once (tests and the launch both end here).
    void start();

    AppWindow& window() { return m_window; }

    Navigator& navigator() override { return *m_navigator; }
    const Storage& storage() const override { return m_storage; }
    DeviceServices& services() override { return m_services; }
    Http& http() override { return m_http; }
    QString setting(SettingKey key) const override { return m_settings.value(key); }
    QString versionNumber() const override;
    QString versionLabel() const override;
    void sendTrack(const QString& page) override;
    void openViewMenu() override;

private:
    struct OwnedServices;

    Settings m_settings;
    Storage m_storage;
    std::unique_ptr<OwnedServices> m_owned;
    DeviceServices m_services;
    Http m_http;
    AppWindow m_window;
    Navigator* m_navigator;
};
