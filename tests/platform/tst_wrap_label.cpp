#include "platform/controls/WrapLabel.h"

#include <QApplication>
#include <QTest>

// A label measures and draws the text and font it has now, whatever it measured before.
class WrapLabelTest : public QObject {
    Q_OBJECT
private slots:
    void heightFollowsWidthTextAndFont_data();
    void heightFollowsWidthTextAndFont();
    void drawsItsCurrentText_data();
    void drawsItsCurrentText();
};

namespace {
const QString shortText = QStringLiteral("Ann Lee");
const QString longText = QStringLiteral("Bartholomew Worthington-Fairbanks and Sons Chimney Sweeps Ltd");

int oneLine(const QFont& font) {
    return QFontMetrics(font).height();
}

QImage drawn(QWidget& widget) {
    return widget.grab().toImage();
}
} // namespace

void WrapLabelTest::heightFollowsWidthTextAndFont_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << "text";
    QTest::newRow("font") << "font";
    QTest::newRow("width") << "width";
}

// Each row first measures a short text at a wide width (one line), changes one thing, and
// expects the measure of a fresh label with the same text, font and width.
void WrapLabelTest::heightFollowsWidthTextAndFont() {
    QFETCH(QString, change);
    WrapLabel label(shortText);
    QFont font = label.font();
    font.setPixelSize(18);
    label.setFont(font);
    const QFont first = font;
    int width = 400;
    QVERIFY(label.heightForWidth(width) <= oneLine(first) + 1);
    QVERIFY(label.sizeHint().width() < width);
    if (change == "text") {
        label.setText(longText);
    } else if (change == "font") {
        font.setPixelSize(40);
        label.setFont(font);
    } else {
        width = 30;
    }
    WrapLabel fresh(label.text());
    fresh.setFont(label.font());
    QCOMPARE(label.heightForWidth(width), fresh.heightForWidth(width));
    QCOMPARE(label.sizeHint(), fresh.sizeHint());
    QVERIFY(label.heightForWidth(width) > oneLine(first) + 1);
    // And back to the first width, the short question is answered anew too.
    QCOMPARE(label.heightForWidth(400), fresh.heightForWidth(400));
}

void WrapLabelTest::drawsItsCurrentText_data() {
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centred") << int(Qt::AlignCenter);
}

void WrapLabelTest::drawsItsCurrentText() {
    QFETCH(int, alignment);
    WrapLabel label(shortText);
    label.setAlignment(Qt::Alignment(alignment));
    label.resize(300, 60);
    const QImage before = drawn(label);
    label.setText(QStringLiteral("Bob Stone"));
    WrapLabel fresh(QStringLiteral("Bob Stone"));
    fresh.setAlignment(Qt::Alignment(alignment));
    fresh.resize(300, 60);
    QCOMPARE(drawn(label), drawn(fresh));
    QVERIFY(drawn(label) != before);
    // Narrower than its text, it wraps as a fresh label does.
    label.setText(longText);
    fresh.setText(longText);
    label.resize(120, 200);
    fresh.resize(120, 200);
    QCOMPARE(drawn(label), drawn(fresh));
}

QTEST_MAIN(WrapLabelTest)
#include "tst_wrap_label.moc"
