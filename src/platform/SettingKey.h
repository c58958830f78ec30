#pragma once

#include <QString>

// The name of one setting. There is no conversion from a text: the app's settings are named once
// as constants (core/shell/Settings.h), so that a misspelt setting does not compile.
class SettingKey {
public:
    explicit constexpr SettingKey(const char* name)
        : m_name(name) {}

    QString name() const { return QString::fromLatin1(m_name); }

private:
    const char* m_name;
};
