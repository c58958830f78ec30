#include "core/calculators/FanSizer.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

class tst_fan_sizer : public QObject {
    Q_OBJECT
private slots:
    void flueKey_data();
    void flueKey();
    void everyRowHoldsTheNeededAreas();
    void flueAreasOfTheClayTileTable_data();
    void flueAreasOfTheClayTileTable();
    void verdictUsesTheChosenFlue();
    void missingKeyAndFile();

private:
    static QString databasePath() { return qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT") + "/exhausto.s3db"; }
};

void tst_fan_sizer::flueKey_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    const QStringList keys{"5",  "6",  "7",  "8",  "9",  "10", "10", "10", "12",
                           "12", "14", "14", "16", "16", "18", "20", "22"};
    const auto& sizes = FanSizer::flueSizes();
    QCOMPARE(sizes.size(), keys.size());
    for (int i = 0; i < sizes.size(); ++i)
        QTest::newRow(qPrintable(sizes[i].label)) << sizes[i].label << keys[i];
}

void tst_fan_sizer::flueKey() {
    QFETCH(QString, label);
    QFETCH(QString, key);
    for (const auto& size : FanSizer::flueSizes())
        if (size.label == label)
            QCOMPARE(FanSizer::flueKey(size.data), key);
}

// Every row holds the same needed areas: one tenth of the top of each opening range (400, 600,
// 900, 1200, 1500, 2000, 2500, 3300 sq in.), never less than 64 sq in.
void tst_fan_sizer::everyRowHoldsTheNeededAreas() {
    const QList<int> needed{64, 64, 90, 120, 150, 200, 250, 330};
    for (const char* key : {"5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22"}) {
        const auto row = FanSizer::sizerRow(databasePath(), QString::fromLatin1(key));
        QVERIFY2(row, key);
        for (int i = 0; i < needed.size(); ++i)
            QCOMPARE(FanSizer::neededArea(*row, FanSizer::openingRanges()[i].data), needed[i]);
    }
}

void tst_fan_sizer::flueAreasOfTheClayTileTable_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("area");
    QTest::newRow("8.5 x 8.5") << "8.5 x 8.5"
                               << "41 sq in.";
    QTest::newRow("8.5 x 13") << "8.5 x 13"
                              << "70 sq in.";
    QTest::newRow("13 x 13") << "13 x 13"
                             << "99 sq in.";
    QTest::newRow("13 x 18") << "13 x 18"
                             << "156 sq in.";
}

void tst_fan_sizer::flueAreasOfTheClayTileTable() {
    QFETCH(QString, label);
    QFETCH(QString, area);
    for (const auto& size : FanSizer::flueSizes()) {
        if (size.label == label) {
            QCOMPARE(size.area(), area);
            return;
        }
    }
    QFAIL("no such flue");
}

void tst_fan_sizer::verdictUsesTheChosenFlue() {
    const auto& sizes = FanSizer::flueSizes();
    const auto flue = [&](const char* label) {
        return *std::find_if(sizes.begin(), sizes.end(),
                             [&](const auto& s) { return s.label == QLatin1String(label); });
    };
    // 12 x 16 shares its row with 13 x 13 but has 131 sq in. of its own.
    QCOMPARE(FanSizer::verdict(flue("12 x 16"), 150),
             QStringLiteral("Flue too small: 131 sq in., 150 sq in. needed. A chimney fan is advised."));
    QCOMPARE(FanSizer::verdict(flue("12 x 16"), 120),
             QStringLiteral("Flue large enough for this opening: 131 sq in., 120 sq in. needed."));
    QCOMPARE(FanSizer::verdict(flue("8.5 x 8.5"), 64),
             QStringLiteral("Flue too small: 41 sq in., 64 sq in. needed. A chimney fan is advised."));
    QCOMPARE(FanSizer::verdict(flue("8.5 x 13"), 64),
             QStringLiteral("Flue large enough for this opening: 70 sq in., 64 sq in. needed."));
}

void tst_fan_sizer::missingKeyAndFile() {
    QVERIFY(!FanSizer::sizerRow(databasePath(), "11"));
    QVERIFY(!FanSizer::sizerRow(databasePath() + ".missing", "10"));
}

QTEST_GUILESS_MAIN(tst_fan_sizer)
#include "tst_fan_sizer.moc"
