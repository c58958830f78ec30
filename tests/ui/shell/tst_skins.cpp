/*
 * Checks the look and the starting state of the controls that the Skins functions make. The
 * drawing tests grab a button at rest, change its state and compare the new grab with the first:
 * picture skins must stay the same, while the e-mail button must differ in each state. Data tables
 * carry the maker functions as pointers, so that one test body serves several skins. The button
 * tests create a Fixture before the button, even though they never start it.
 */
#include "platform/controls/GradientButton.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/Fixture.h"
#include "ui/shell/Skins.h"
#include "ui/shell/about.h"

#include <QFile>
#include <QGraphicsOpacityEffect>

using SwitchMaker = ToggleSwitch* (*)(const QString&);
// Lets QTest columns carry the function pointer.
Q_DECLARE_METATYPE(SwitchMaker)
using PictureMaker = PictureButton* (*)(const QString&);
Q_DECLARE_METATYPE(PictureMaker)

namespace {
// grab() renders the widget even when it was never shown.
QImage look(QWidget* widget) {
    return widget->grab().toImage();
}

// Blank means that each pixel is fully transparent; a single white but opaque pixel already makes
// it false. An image of size zero counts as blank.
bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}
} // namespace

class SkinsTest : public QObject {
    Q_OBJECT
private slots:
    void labelledSwitchesStartOffWithTheirWords_data();
    void labelledSwitchesStartOffWithTheirWords();
    void whiteBackShowsThePictureUnderTheContent();
    void pictureSkinsDoNotChangeWhenPressedOrDisabled_data();
    void pictureSkinsDoNotChangeWhenPressedOrDisabled();
    void emailButtonShowsEachState();
    void disabledGradientButtonLooksLikeOneAtRest();
    void gradientButtonTakesItsCornerRadius();
};

void SkinsTest::labelledSwitchesStartOffWithTheirWords_data() {
    QTest::addColumn<SwitchMaker>("make");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("offText");
    // The explicit conversion gives the cell exactly the column's type, which QTest insists on.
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
    // The maker gets no parent, so the test owns the switch and must delete it.
    std::unique_ptr<ToggleSwitch> toggle(make("togTest"));
    toggle->show();
    QCOMPARE(toggle->objectName(), QStringLiteral("togTest"));
    QVERIFY(!toggle->isOn());
    QCOMPARE(toggle->currentText(), offText);
    // One click turns the switch on and swaps the word, for myToggle from "Outside" to "Inside".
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
    // Applied to a screen that is already showing, so the background must change afterwards too.
    Skins::whiteBack(view);
    Fixture::settle();
    QVERIFY(f.onWhite());
    // The picture is white where no content lies (bottom left corner of the screen).
    const QImage shot = view->grab().toImage();
    QCOMPARE(shot.pixelColor(2, view->height() - 2), QColor("#FFFFFF"));
    // Disabling puts an opacity effect of 0.5 on the view. The colour was sampled before that,
    // with the view at full strength.
    view->setEnabled(false);
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    QVERIFY(dim);
    QCOMPARE(dim->opacity(), 0.5);
}

void SkinsTest::pictureSkinsDoNotChangeWhenPressedOrDisabled_data() {
    QTest::addColumn<PictureMaker>("make");
    QTest::addColumn<QString>("picture");
    QTest::newRow("addButton") << PictureMaker(&Skins::addButton) << "buttonSkins/addButton.png";
    QTest::newRow("myBackButton") << PictureMaker(&Skins::myBackButton) << "buttonSkins/backButton.png";
    QTest::newRow("editButton") << PictureMaker(&Skins::editButton) << "buttonSkins/editButton.png";
    QTest::newRow("syncButton") << PictureMaker(&Skins::syncButton) << "buttonSkins/sync.png";
    QTest::newRow("delButton") << PictureMaker(&Skins::delButton) << "buttonSkins/DelButton.png";
    QTest::newRow("viewButton") << PictureMaker(&Skins::viewButton) << "buttonSkins/viewButton.png";
    QTest::newRow("addPartButton") << PictureMaker(&Skins::addPartButton) << "buttonSkins/addPartButton.png";
}

void SkinsTest::pictureSkinsDoNotChangeWhenPressedOrDisabled() {
    QFETCH(PictureMaker, make);
    QFETCH(QString, picture);
    Fixture f;
    QVERIFY(QFile::exists(f.installPath(picture)));
    std::unique_ptr<PictureButton> button(make("btnTest"));
    // A fixed size keeps the grabs alike in dimensions, so that they differ only by what is drawn.
    button->resize(64, 64);
    const QImage up = look(button.get());
    // A button that drew nothing would look the same in every state and pass the comparisons
    // below.
    QVERIFY(!isBlank(up));
    button->setDown(true);
    QCOMPARE(look(button.get()), up);
    // Released first, so that the disabled look is tested on its own.
    button->setDown(false);
    button->setEnabled(false);
    QCOMPARE(look(button.get()), up);
}

// Each state has its own picture file. The grabs are compared in all three pairings, so two states
// that happen to draw alike would fail even with different file names.
void SkinsTest::emailButtonShowsEachState() {
    Fixture f;
    std::unique_ptr<PictureButton> button(Skins::emailButton("btnEmail"));
    button->resize(102, 66);
    QCOMPARE(button->currentPicture(), QStringLiteral("EmailButton/emailUp.svg"));
    const QImage up = look(button.get());
    QVERIFY(!isBlank(up));
    button->setDown(true);
    QCOMPARE(button->currentPicture(), QStringLiteral("EmailButton/emailDown.svg"));
    const QImage down = look(button.get());
    QVERIFY(down != up);
    button->setDown(false);
    button->setEnabled(false);
    QCOMPARE(button->currentPicture(), QStringLiteral("EmailButton/emailDisabled.svg"));
    const QImage disabled = look(button.get());
    QVERIFY(disabled != up);
    QVERIFY(disabled != down);
}

void SkinsTest::disabledGradientButtonLooksLikeOneAtRest() {
    Fixture f;
    std::unique_ptr<GradientButton> button(Skins::myButtonSkin("btnSkin", "Save"));
    button->resize(160, 56);
    QCOMPARE(button->objectName(), QStringLiteral("btnSkin"));
    const QImage up = look(button.get());
    button->setDown(true);
    QCOMPARE(button->state(), ButtonState::Down);
    // Shows that the grab does react to a state, which gives the equality at the end its meaning.
    QVERIFY(look(button.get()) != up);
    button->setDown(false);
    button->setEnabled(false);
    QCOMPARE(button->state(), ButtonState::Disabled);
    QCOMPARE(look(button.get()), up);
}

void SkinsTest::gradientButtonTakesItsCornerRadius() {
    Fixture f;
    std::unique_ptr<GradientButton> button(Skins::myButtonSkin("btnSkin", "Save"));
    button->resize(160, 56);
    QCOMPARE(button->cornerRadius(), 4);
    const QImage square = look(button.get());
    // Set by name as a property. An undeclared name would only create a dynamic property and leave
    // cornerRadius() at 4, which the next check would catch.
    button->setProperty("cornerRadius", 20);
    QCOMPARE(button->cornerRadius(), 20);
    // Pixel (2, 2) lies about 2.8 from the corner's centre (4, 4) at radius 4, so inside the
    // outline. At radius 20 it lies about 25.5 from (20, 20), so outside.
    const QImage round = look(button.get());
    // The corner pixel lies outside the wider rounded outline.
    QVERIFY(round.pixel(2, 2) != square.pixel(2, 2));
    // The middle of the 160 by 56 button must not depend on the radius.
    QCOMPARE(round.pixel(80, 28), square.pixel(80, 28));
    QVERIFY(button->minimumSizeHint().width() >= 50 && button->minimumSizeHint().height() >= 50);
}

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
