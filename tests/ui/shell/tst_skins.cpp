#include "platform/controls/ToggleSwitch.h"
#include "support/Fixture.h"
#include "ui/shell/Skins.h"
#include "ui/shell/about.h"

#include <QGraphicsOpacityEffect>

using SwitchMaker = ToggleSwitch* (*)(const QString&);
Q_DECLARE_METATYPE(SwitchMaker)

class SkinsTest : public QObject {
    Q_OBJECT
private slots:
    void labelledSwitchesStartOffWithTheirWords_data();
    void labelledSwitchesStartOffWithTheirWords();
    void whiteBackShowsThePictureUnderTheContent();
};

void SkinsTest::labelledSwitchesStartOffWithTheirWords_data() {
    QTest::addColumn<SwitchMaker>("make");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("offText");
    QTest::newRow("myToggle") << SwitchMaker(&Skins::myToggle) << "Inside"
                              << "Outside";
    QTest::newRow("toggleGasOil") << SwitchMaker(&Skins::toggleGasOil) << "Gas"
                                  << "Oil";
    QTest::newRow("toggleYesNo") << SwitchMaker(&Skins::toggleYesNo) << "Yes"
                                 << "No";
    QTest::newRow("myToggleSwitch") << SwitchMaker(&Skins::myToggleSwitch) << "1:10"
                                    << "1:12";
}

void SkinsTest::labelledSwitchesStartOffWithTheirWords() {
    QFETCH(SwitchMaker, make);
    QFETCH(QString, onText);
    QFETCH(QString, offText);
    std::unique_ptr<ToggleSwitch> toggle(make("togTest"));
    toggle->show();
    QCOMPARE(toggle->objectName(), QStringLiteral("togTest"));
    QVERIFY(!toggle->isOn());
    QCOMPARE(toggle->currentText(), offText);
    QTest::mouseClick(toggle.get(), Qt::LeftButton, Qt::NoModifier, toggle->rect().center());
    QVERIFY(toggle->isOn());
    QCOMPARE(toggle->currentText(), onText);
    QVERIFY(toggle->sizeHint().height() >= 48);
}

void SkinsTest::whiteBackShowsThePictureUnderTheContent() {
    Fixture f;
    f.start();
    f.navigator().push<about>();
    Fixture::settle();
    View* view = f.current();
    Skins::whiteBack(view);
    Fixture::settle();
    QCOMPARE(view->property("whiteBack").toBool(), true);
    // The picture is white where no content lies (bottom left corner of the screen).
    const QImage shot = view->grab().toImage();
    QCOMPARE(shot.pixelColor(2, view->height() - 2), QColor("#FFFFFF"));
    view->setEnabled(false);
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    QVERIFY(dim);
    QCOMPARE(dim->opacity(), 0.5);
}

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
