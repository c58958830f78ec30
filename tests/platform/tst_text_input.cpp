#include "platform/controls/TextInput.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TextInputTest : public QObject {
    Q_OBJECT
private slots:
    void promptShowsOnlyWhileEmpty();
    void disabledInputIsDimmedToHalf();
    void programTextIsNoUserEdit();
    void tapIsReported();
};

void TextInputTest::promptShowsOnlyWhileEmpty() {
    QWidget holder;
    auto* input = new TextInput;
    auto* bare = new TextInput;
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(input);
    layout->addWidget(bare);
    holder.resize(300, 120);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    input->setPrompt("Enter a name");
    QCOMPARE(input->skinState(), QStringLiteral("normalWithPrompt"));
    QCOMPARE(input->palette().color(QPalette::PlaceholderText), QColor("#757575"));
    // The prompt is drawn: the input looks different from one without a prompt.
    QVERIFY(input->grab().toImage() != bare->grab().toImage());

    QTest::keyClicks(input, "Ann");
    QCOMPARE(input->skinState(), QStringLiteral("normal"));
    input->clear();
    QCOMPARE(input->skinState(), QStringLiteral("normalWithPrompt"));
}

void TextInputTest::disabledInputIsDimmedToHalf() {
    TextInput input;
    input.setPrompt("Zip Code");
    input.setEnabled(false);
    QCOMPARE(input.skinState(), QStringLiteral("disabledWithPrompt"));
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(input.graphicsEffect());
    QVERIFY(dim);
    QCOMPARE(dim->opacity(), 0.5);
    input.setText("12345");
    QCOMPARE(input.skinState(), QStringLiteral("disabled"));
    input.setEnabled(true);
    QVERIFY(!input.graphicsEffect());
    QCOMPARE(input.skinState(), QStringLiteral("normal"));
}

void TextInputTest::programTextIsNoUserEdit() {
    TextInput input;
    QSignalSpy edited(&input, &QLineEdit::textEdited);
    QSignalSpy changed(&input, &QLineEdit::textChanged);
    input.setText("Gas");
    QVERIFY(edited.isEmpty());
    QVERIFY(!changed.isEmpty());
}

void TextInputTest::tapIsReported() {
    TextInput input;
    input.show();
    QSignalSpy tapped(&input, &TextInput::tapped);
    QTest::mouseClick(&input, Qt::LeftButton, Qt::NoModifier, input.rect().center());
    QVERIFY(!tapped.isEmpty());
}

QTEST_MAIN(TextInputTest)
#include "tst_text_input.moc"
