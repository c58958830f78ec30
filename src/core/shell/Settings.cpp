#include "core/shell/Settings.h"

#include <QtGlobal>

const QList<SettingKey>& Settings::all() {
    static const QList<SettingKey> keys = {
        makerServiceUrl, productServiceUrl, accountServiceUrl, makerSiteUrl, makerPhone,
        feedbackEmail,   sizingHandbookUrl, fanSizingUrl,      fuelStatsUrl,
    };
    return keys;
}

QString Settings::environmentVariable(SettingKey key) {
    QString out = QStringLiteral("FLUMORA_");
    for (const QChar c : key.name()) {
        if (c.isUpper())
            out += QLatin1Char('_');
        out += c.toUpper();
    }
    return out;
}

Settings Settings::fromEnvironment(const Settings& defaults) {
    Settings settings;
    for (const SettingKey key : all()) {
        const QByteArray variable = environmentVariable(key).toLatin1();
        settings.set(key, qEnvironmentVariableIsSet(variable.constData()) ? qEnvironmentVariable(variable.constData())
                                                                          : defaults.value(key));
    }
    return settings;
}
