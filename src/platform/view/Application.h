#pragma once

#include "platform/DeviceServices.h"
#include "platform/Http.h"
#include "platform/SettingKey.h"
#include "platform/Storage.h"

#include <QString>

class Navigator;

// What every screen may ask of the one application object: the view stack, the storage roots,
// the device services, the HTTP client, the settings and the usage ping.
class Application {
public:
    virtual ~Application();

    // The application object that is alive, or nullptr.
    static Application* instance();

    virtual Navigator& navigator() = 0;
    virtual const Storage& storage() const = 0;
    virtual DeviceServices& services() = 0;
    virtual Http& http() = 0;
    // A setting (Settings::makerServiceUrl, ...); empty when it is not set.
    virtual QString setting(SettingKey key) const = 0;
    virtual QString versionNumber() const = 0;
    virtual QString versionLabel() const = 0;
    // Tells the maker's host which screen opened; returns at once and never fails.
    virtual void sendTrack(const QString& page) = 0;
    // Opens the view menu of the current screen, when it has one.
    virtual void openViewMenu() = 0;

protected:
    Application();
};
