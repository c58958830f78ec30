#include "platform/controls/ToggleSwitch.h"

#include <QSignalSpy>
#include <QTest>

class ToggleSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void tapFlipsAndShowsTheTextOfThePosition();
    void programChangeIsReportedToo();
    void disabledSwitchIgnoresTaps();
};

void ToggleSwitchTest::tapFlipsAndShowsTheTextOfThePosition() {
    ToggleSwitch toggle("Gas", "Oil");
    toggle.show();
    QVERIFY(!toggle.isOn());
    QCOMPARE(toggle.currentText(), QStringLiteral("Oil"));
    const QImage off = toggle.grab().toImage();
    QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);

    QTest::mouseClick(&toggle, Qt::LeftButton, Qt::NoModifier, toggle.rect().center());
    QVERIFY(toggle.isOn());
    QCOMPARE(toggle.currentText(), QStringLiteral("Gas"));
    QCOMPARE(toggled.takeFirst().at(0).toBool(), true);
    QVERIFY(toggle.grab().toImage() != off);

    QTest::mouseClick(&toggle, Qt::LeftButton, Qt::NoModifier, toggle.rect().center());
    QVERIFY(!toggle.isOn());
    QCOMPARE(toggled.takeFirst().at(0).toBool(), false);
}

void ToggleSwitchTest::programChangeIsReportedToo() {
    ToggleSwitch toggle("1:10", "1:12");
    QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
    toggle.setOn(true);
    QVERIFY(toggle.isOn());
    QCOMPARE(toggled.size(), 1);
    toggle.setOn(true);
    QCOMPARE(toggled.size(), 1);
}

void ToggleSwitchTest::disabledSwitchIgnoresTaps() {
    ToggleSwitch toggle("Yes", "No");
    toggle.show();
    toggle.setEnabled(false);
    QTest::mouseClick(&toggle, Qt::LeftButton, Qt::NoModifier, toggle.rect().center());
    QVERIFY(!toggle.isOn());
}

QTEST_MAIN(ToggleSwitchTest)
#include "tst_toggle_switch.moc"
