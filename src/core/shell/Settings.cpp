#include "core/shell/Settings.h"

#include <QtGlobal>

const QStringList& Settings::names() {
    static const QStringList all = {
        QStringLiteral("makerServiceUrl"),   QStringLiteral("productServiceUrl"), QStringLiteral("accountServiceUrl"),
        QStringLiteral("makerSiteUrl"),      QStringLiteral("makerPhone"),        QStringLiteral("feedbackEmail"),
        QStringLiteral("sizingHandbookUrl"), QStringLiteral("fanSizingUrl"),      QStringLiteral("fuelStatsUrl"),
    };
    return all;
}

QString Settings::environmentVariable(const QString& name) {
    QString out = QStringLiteral("FLUMORA_");
    for (const QChar c : name) {
        if (c.isUpper())
            out += QLatin1Char('_');
        out += c.toUpper();
    }
    return out;
}

Settings Settings::fromEnvironment(const QMap<QString, QString>& defaults) {
    Settings settings;
    for (const QString& name : names()) {
        const QByteArray variable = environmentVariable(name).toLatin1();
        settings.set(name, qEnvironmentVariableIsSet(variable.constData()) ? qEnvironmentVariable(variable.constData())
                                                                           : defaults.value(name));
    }
    return settings;
}
