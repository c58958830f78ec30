#pragma once

#include "platform/SettingKey.h"

#include <QList>
#include <QMap>
#include <QString>

// The maker's base addresses and the outside contacts and links. Each starts from its build-time
// default and can be overridden by the environment variable FLUMORA_<NAME_IN_CAPS>
// (makerServiceUrl: FLUMORA_MAKER_SERVICE_URL).
class Settings {
public:
    static constexpr SettingKey makerServiceUrl{"makerServiceUrl"};
    static constexpr SettingKey productServiceUrl{"productServiceUrl"};
    static constexpr SettingKey accountServiceUrl{"accountServiceUrl"};
    static constexpr SettingKey makerSiteUrl{"makerSiteUrl"};
    static constexpr SettingKey makerPhone{"makerPhone"};
    static constexpr SettingKey feedbackEmail{"feedbackEmail"};
    static constexpr SettingKey sizingHandbookUrl{"sizingHandbookUrl"};
    static constexpr SettingKey fanSizingUrl{"fanSizingUrl"};
    static constexpr SettingKey fuelStatsUrl{"fuelStatsUrl"};

    static const QList<SettingKey>& all();
    static QString environmentVariable(SettingKey key);

    // The given defaults, each replaced by its environment variable when that is set.
    static Settings fromEnvironment(const Settings& defaults);

    // Empty when the setting is not set.
    QString value(SettingKey key) const { return m_values.value(key.name()); }
    void set(SettingKey key, const QString& value) { m_values.insert(key.name(), value); }

private:
    QMap<QString, QString> m_values;
};
