#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The maker's base addresses and the outside contacts and links, by name. Each starts from its
// build-time default and can be overridden by the environment variable FLUMORA_<NAME_IN_CAPS>
// (makerServiceUrl: FLUMORA_MAKER_SERVICE_URL).
class Settings {
public:
    static const QStringList& names();
    static QString environmentVariable(const QString& name);

    // The given defaults, each replaced by its environment variable when that is set.
    static Settings fromEnvironment(const QMap<QString, QString>& defaults);

    QString value(const QString& name) const { return m_values.value(name); }
    void set(const QString& name, const QString& value) { m_values.insert(name, value); }

private:
    QMap<QString, QString> m_values;
};
