/*
 * Checks how setting names turn into environment variable names, and how those variables override
 * a set of defaults passed in by the caller. The defaults are built inside the test, so its
 * results don't hang on the values a build ships with.
 */
#include "core/shell/Settings.h"

#include <QTest>

// The settings start from the build's defaults; an environment variable that is set, even to the
// empty text, replaces its default.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everySettingIsNamed();
    void environmentVariableNames_data();
    void environmentVariableNames();
    void environmentReplacesDefaults();
};

// Qt Test calls this before each test function and data row. The environment belongs to the whole
// process, so values from the shell or an earlier test would otherwise leak into the next one.
void SettingsTest::init() {
    for (const SettingKey key : Settings::all())
        qunsetenv(Settings::environmentVariable(key).toLatin1().constData());
}

void SettingsTest::everySettingIsNamed() {
    QStringList names;
    for (const SettingKey key : Settings::all())
        names << key.name();
    // Compares whole lists, so adding, removing or reordering a key fails here until this list is
    // changed too.
    QCOMPARE(names, (QStringList{"makerServiceUrl", "productServiceUrl", "accountServiceUrl", "makerSiteUrl",
                                 "makerPhone", "feedbackEmail", "sizingHandbookUrl", "fanSizingUrl", "fuelStatsUrl"}));
}

void SettingsTest::environmentVariableNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("variable");
    // Each capital starts a new word after an underscore, and the prefix goes in front.
    QTest::newRow("makerServiceUrl") << "makerServiceUrl"
                                     << "FLUMORA_MAKER_SERVICE_URL";
    QTest::newRow("makerPhone") << "makerPhone"
                                << "FLUMORA_MAKER_PHONE";
    QTest::newRow("fuelStatsUrl") << "fuelStatsUrl"
                                  << "FLUMORA_FUEL_STATS_URL";
}

void SettingsTest::environmentVariableNames() {
    QFETCH(QString, name);
    QFETCH(QString, variable);
    const QByteArray latin = name.toLatin1();
    // The key is made from a pointer into latin, so the array is kept in a local that outlives the
    // call.
    QCOMPARE(Settings::environmentVariable(SettingKey(latin.constData())), variable);
}

void SettingsTest::environmentReplacesDefaults() {
    Settings defaults;
    defaults.set(Settings::makerServiceUrl, "http://maker.example");
    defaults.set(Settings::feedbackEmail, "comments@maker.example");
    defaults.set(Settings::makerPhone, "18005550100");
    qputenv("FLUMORA_MAKER_SERVICE_URL", "http://127.0.0.1:8080");
    qputenv("FLUMORA_FEEDBACK_EMAIL", "");
    const Settings settings = Settings::fromEnvironment(defaults);
    QCOMPARE(settings.value(Settings::makerServiceUrl), QStringLiteral("http://127.0.0.1:8080"));
    // A null QString equals an empty one, so this only asks that the default address is gone.
    QCOMPARE(settings.value(Settings::feedbackEmail), QString());
    QCOMPARE(settings.value(Settings::makerPhone), QStringLiteral("18005550100"));
    // Neither a default nor a variable was given for this key, so it reads as empty.
    QCOMPARE(settings.value(Settings::fuelStatsUrl), QString());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
