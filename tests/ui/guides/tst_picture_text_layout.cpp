/*
 * Opens the two diagram pages at four window sizes and measures the laid-out widgets. The window
 * is resized before the page is pushed, so the page is laid out at its final size. The checks then
 * go from the text area to the scrolling page and on to the picture, whose place is compared with
 * both.
 */
#include "support/Fixture.h"
#include "ui/guides/DynamicLoading.h"
#include "ui/guides/PressureZones.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>

// The two picture-and-text diagram pages on a phone: the whole text shows in the page, which
// scrolls as one, and the picture fits the width without shrinking its labels below 14.
class tst_picture_text_layout : public QObject {
    Q_OBJECT
private slots:
    void textAndPictureFit_data();
    void textAndPictureFit();
};

// Two pages times four sizes gives eight rows, such as "PressureZones, 360 x 640"; two of the
// sizes are wider than high.
void tst_picture_text_layout::textAndPictureFit_data() {
    QTest::addColumn<bool>("stackEffect");
    QTest::addColumn<QSize>("window");
    for (const bool stackEffect : {true, false})
        for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(480, 800), QSize(800, 480)})
            QTest::addRow("%s, %d x %d", stackEffect ? "PressureZones" : "DynamicLoading", size.width(), size.height())
                << stackEffect << size;
}

void tst_picture_text_layout::textAndPictureFit() {
    QFETCH(bool, stackEffect);
    QFETCH(QSize, window);
    Fixture f;
    f.start();
    f.app().window().resize(window);
    Fixture::settle();
    if (stackEffect)
        f.navigator().push<PressureZones>();
    else
        f.navigator().push<DynamicLoading>();
    Fixture::settle(50);
    const bool turned = window.width() > window.height();
    // The page names its text area by orientation: 640 x 360 is turned and uses ta1, 360 x 640
    // uses ta2.
    auto* area = f.find<QPlainTextEdit>(turned ? QStringLiteral("ta1") : QStringLiteral("ta2"));
    QVERIFY(area && area->isVisible());
    // An empty area would pass the scrolling checks below without proving anything.
    QVERIFY(!area->toPlainText().isEmpty());
    // Nothing of the text is left to scroll inside the area.
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    // The scroll bar of a QPlainTextEdit counts lines, not pixels, so the bottom of the last line
    // is also measured against the viewport.
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(area->cursorRect(end).bottom() <= area->viewport()->height());

    auto* page = f.current()->findChild<QScrollArea*>(QStringLiteral("page"));
    QVERIFY(page);
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
    // Several labels may be called "picture", so the visible one is measured; a hidden one would
    // give meaningless geometry.
    QLabel* picture = nullptr;
    for (auto* label : f.current()->findChildren<QLabel*>(QStringLiteral("picture")))
        if (label->isVisible())
            picture = label;
    QVERIFY(picture);
    const QSize own = QPixmap(f.installPath(stackEffect ? "assets/StackEffect.png" : "assets/windLoading.png")).size();
    const QSize shown = picture->pixmap().size();
    // The picture may shrink to 70 percent of the file's width but never grow: one 400 wide must
    // show between 280 and 400.
    QVERIFY(shown.width() >= qRound(own.width() * 0.7));
    QVERIFY(shown.width() <= own.width());
    // Both rectangles are mapped to the page's viewport, because positions relative to different
    // parents cannot be compared.
    const QRect box(picture->mapTo(page->viewport(), QPoint(0, 0)), picture->size());
    QVERIFY(box.left() >= 0 && box.left() + shown.width() <= page->viewport()->width());
    QVERIFY(!box.intersects(QRect(area->mapTo(page->viewport(), QPoint(0, 0)), area->size())));
}

QTEST_MAIN(tst_picture_text_layout)
#include "tst_picture_text_layout.moc"
