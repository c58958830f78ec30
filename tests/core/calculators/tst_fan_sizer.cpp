#include "core/calculators/FanSizer.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

class tst_fan_sizer : public QObject {
    Q_OBJECT
private slots:
    void flueKey_data();
    void flueKey();
    void everyCellIsTheFlueCheck();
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

// Each cell compares the smallest inside area of the flues sharing a key with a tenth of the top
// of the opening range.
void tst_fan_sizer::everyCellIsTheFlueCheck() {
    std::map<int, int> smallestArea;
    for (const auto& size : FanSizer::flueSizes()) {
        const int key = FanSizer::flueKey(size.data).toInt();
        const int area = size.area.section(' ', 0, 0).toInt();
        if (!smallestArea.count(key) || area < smallestArea[key])
            smallestArea[key] = area;
    }
    const QList<int> tops{400, 600, 900, 1200, 1500, 2000, 2500, 3300};
    for (const auto& [key, area] : smallestArea) {
        const auto row = FanSizer::sizerRow(databasePath(), QString::number(key));
        QVERIFY2(row, qPrintable(QString::number(key)));
        for (int i = 0; i < tops.size(); ++i) {
            const int needed = tops[i] / 10;
            const QString expected =
                area >= needed
                    ? QStringLiteral("Flue large enough for this opening: %1 sq in., %2 sq in. needed.")
                          .arg(area)
                          .arg(needed)
                    : QStringLiteral("Flue too small: %1 sq in., %2 sq in. needed. A chimney fan is advised.")
                          .arg(area)
                          .arg(needed);
            QCOMPARE(row->value(FanSizer::openingRanges()[i].data).toString(), expected);
        }
    }
}

void tst_fan_sizer::missingKeyAndFile() {
    QVERIFY(!FanSizer::sizerRow(databasePath(), "11"));
    QVERIFY(!FanSizer::sizerRow(databasePath() + ".missing", "10"));
}

QTEST_GUILESS_MAIN(tst_fan_sizer)
#include "tst_fan_sizer.moc"
