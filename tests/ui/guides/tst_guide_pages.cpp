/*
 * Drives the running app through a Fixture to check how the articles list opens the guides and how
 * the web view showing them behaves. Tests build and start their own Fixture, reach a guide by
 * tapping a row of the list, then inspect the page stack, the WebView in the window or its
 * laid-out text document. The list's row order 0, 1, 2 stands for chimneys, oil and fix
 * throughout. Fixture::settle() follows resizes and direct pushes, before the result is examined.
 */
#include "Pings.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/WebView.h"
#include "platform/view/Navigator.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"
#include "ui/guides/ArticleMain.h"
#include "ui/guides/DUGFix.h"
#include "ui/guides/PressureZones.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

// The Useful Articles list and the three guides shown in the web view over the window.
class GuidePages : public QObject {
    Q_OBJECT
private slots:
    void eachRowOpensItsGuide_data();
    void eachRowOpensItsGuide();
    void articlesAndGuidesSendNoPing();
    void turningKeepsTheThreeRows();
    void webViewCoversTheWindowBelowTheBar_data();
    void webViewCoversTheWindowBelowTheBar();
    void backDisposesTheWebView();
    void secondOpeningStartsAtTheTop();
    void contentsLinksScrollToTheirSections_data();
    void contentsLinksScrollToTheirSections();
    void menuKeyDoesNothingOnAGuide();
    void textWrapsAtTheViewsWidth_data();
    void textWrapsAtTheViewsWidth();

private:
    // Searches the window and not the current page, and returns null when no web view is there.
    static WebView* webView(Fixture& f) { return f.app().window().findChild<WebView*>(QStringLiteral("swv")); }
    // Pushes the list directly instead of tapping through the start page. A QVERIFY that fails in
    // here leaves just this helper, so the calling test carries on and may find no web view.
    static void openGuide(Fixture& f, int index) {
        f.navigator().push<ArticleMain>();
        Fixture::settle();
        QVERIFY(f.tapRow(QStringLiteral("articleList"), index));
    }
};

void GuidePages::eachRowOpensItsGuide_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("chimneys") << 0 << "DUGChimneys"
                              << "THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Chimney, Vents and Connector Differences";
    QTest::newRow("oil") << 1 << "DUGOil"
                         << "THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Venting Oil Appliances";
    QTest::newRow("fix") << 2 << "DUGFix"
                         << "THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Fixing It";
}

void GuidePages::eachRowOpensItsGuide() {
    QFETCH(int, index);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnGuides");
    QCOMPARE(f.title(), QStringLiteral("Useful Articles"));
    // The second round shows that going back leaves the list in a state where the same row can be
    // tapped again.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(f.tapRow(QStringLiteral("articleList"), index));
        QCOMPARE(f.currentClass(), screen);
        QCOMPARE(f.title(), title);
        // Start page, articles list, guide.
        QCOMPARE(f.depth(), 3);
        QVERIFY(f.current()->data().isEmpty());
        QVERIFY(f.find<QWidget>(QStringLiteral("button1")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QCOMPARE(f.currentClass(), QStringLiteral("ArticleMain"));
        // The row tapped before must not stay selected after the return.
        QCOMPARE(f.find<ItemList>(QStringLiteral("articleList"))->selectedIndex(), -1);
    }
}

void GuidePages::articlesAndGuidesSendNoPing() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnGuides");
    for (int index = 0; index < 3; ++index) {
        QVERIFY(f.tapRow(QStringLiteral("articleList"), index));
        f.pressBack();
    }
    // A page with a ping of its own marks the end of what the guides could have sent.
    f.navigator().push<PressureZones>();
    Fixture::settle();
    // The names are compared in order, so a ping from the list or a guide would show up after
    // "Home" and break the match.
    QCOMPARE(pingedPages(f, 2), QStringList({"Home", "Stack Effect Diagram"}));
}

void GuidePages::turningKeepsTheThreeRows() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnGuides");
    auto* list = f.find<ItemList>(QStringLiteral("articleList"));
    f.app().window().resize(800, 480);
    Fixture::settle();
    QCOMPARE(f.current()->currentState(), QStringLiteral("landscape"));
    // The same pointer means that the list survived the turn and was not built anew.
    QCOMPARE(f.find<ItemList>(QStringLiteral("articleList")), list);
    QCOMPARE(list->count(), 3);
    QVERIFY(list->isVisible());
    QCOMPARE(list->rows().at(2).value("sName").toString(), QStringLiteral("Fixing It"));
    QVERIFY(f.tapRow(QStringLiteral("articleList"), 2));
    QCOMPARE(f.currentClass(), QStringLiteral("DUGFix"));
}

void GuidePages::webViewCoversTheWindowBelowTheBar_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("portrait") << QSize(480, 800);
    QTest::newRow("landscape") << QSize(800, 480);
}

void GuidePages::webViewCoversTheWindowBelowTheBar() {
    QFETCH(QSize, window);
    Fixture f;
    f.start();
    f.app().window().resize(window);
    Fixture::settle();
    openGuide(f, 1);
    WebView* swv = webView(f);
    QVERIFY(swv);
    QVERIFY(swv->isVisible());
    const qreal ratio = f.app().window().devicePixelRatioF();
    // The viewport rectangle is expected in device pixels, so the window size is scaled while the
    // 70 at the top is not. A 480 x 800 window gives 480 x 730 at ratio 1, and 720 x 1130 at ratio
    // 1.5.
    const auto expected = [ratio](const QSize& size) {
        return QRect(0, 70, qRound(size.width() * ratio), qRound(size.height() * ratio) - 70);
    };
    QCOMPARE(swv->viewportRect(), expected(window));
    // geometry() is in logical pixels, so it is compared with the window's own rectangle without
    // the ratio.
    QCOMPARE(swv->geometry().bottom(), f.app().window().rect().bottom());
    QCOMPARE(swv->geometry().width(), window.width());

    const QSize turned = window.transposed();
    f.app().window().resize(turned);
    Fixture::settle();
    // Turning must resize the open view, not replace it.
    QCOMPARE(webView(f), swv);
    QCOMPARE(swv->viewportRect(), expected(turned));
    QCOMPARE(swv->geometry().bottom(), f.app().window().rect().bottom());
    // The end of the document can be scrolled fully into view.
    swv->verticalScrollBar()->setValue(swv->verticalScrollBar()->maximum());
    const QTextBlock last = swv->document()->lastBlock();
    const QRectF lastRect = swv->document()->documentLayout()->blockBoundingRect(last);
    // The block's rectangle is in document coordinates; subtracting the scroll value gives its
    // place in the view. A bottom edge at 2000 scrolled by 1300 lies at 700, which fits a view 730
    // high.
    QVERIFY(lastRect.bottom() - swv->verticalScrollBar()->value() <= swv->viewport()->height());
}

void GuidePages::backDisposesTheWebView() {
    Fixture f;
    f.start();
    openGuide(f, 0);
    QVERIFY(webView(f));
    QVERIFY(f.tap(QStringLiteral("button1")));
    Fixture::settle();
    QCOMPARE(f.currentClass(), QStringLiteral("ArticleMain"));
    // The view has to be gone from the window, not merely hidden.
    QVERIFY(f.app().window().findChildren<WebView*>().isEmpty());
    auto* list = f.find<ItemList>(QStringLiteral("articleList"));
    const QPoint middle = list->mapTo(&f.app().window(), list->rect().center());
    // childAt() gives the innermost visible widget at the point, which may be a part of the list,
    // hence the ancestor test. Anything else would mean that something still covers the list.
    QWidget* top = f.app().window().childAt(middle);
    QVERIFY(top && (top == list || list->isAncestorOf(top)));
}

void GuidePages::secondOpeningStartsAtTheTop() {
    Fixture f;
    f.start();
    openGuide(f, 0);
    WebView* first = webView(f);
    first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
    // Without a real scroll here, the 0 expected at the end would prove nothing.
    QVERIFY(first->verticalScrollBar()->value() > 0);
    f.pressBack();
    QVERIFY(f.tapRow(QStringLiteral("articleList"), 0));
    WebView* second = webView(f);
    QVERIFY(second);
    QCOMPARE(f.app().window().findChildren<WebView*>().size(), 1);
    QCOMPARE(second->verticalScrollBar()->value(), 0);
}

void GuidePages::contentsLinksScrollToTheirSections_data() {
    QTest::addColumn<QString>("anchor");
    for (const char* anchor : {"crown", "repellent", "rust", "oilstain", "thermix", "efflo"})
        QTest::newRow(anchor) << QString::fromLatin1(anchor);
}

void GuidePages::contentsLinksScrollToTheirSections() {
    QFETCH(QString, anchor);
    Fixture f;
    f.start();
    openGuide(f, 2);
    WebView* swv = webView(f);
    QTextDocument* doc = swv->document();

    // The contents entry is the text carrying the link to the anchor; tap its second letter.
    QTextCursor link;
    // The inner break leaves just the current block; the isNull() condition then ends the outer
    // loop, so the first matching link is used.
    for (QTextBlock block = doc->begin(); block.isValid() && link.isNull(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QLatin1Char('#') + anchor) {
                link = QTextCursor(doc);
                link.setPosition(it.fragment().position() + 1);
                break;
            }
    QVERIFY(!link.isNull());
    // The cursor rectangle marks the gap before the second letter, so a shift of 4 pixels puts the
    // point on the letter itself. The position is relative to the viewport, as anchorAt() and the
    // click expect.
    const QPoint letter = swv->cursorRect(link).center() + QPoint(4, 0);
    // Confirms that the point lies on the link, so a failure further down concerns the scrolling
    // and not a missed tap.
    QCOMPARE(swv->anchorAt(letter), QLatin1Char('#') + anchor);
    QTest::mouseClick(swv->viewport(), Qt::LeftButton, Qt::NoModifier, letter);
    Fixture::settle();

    // The section starts with its anchor; after the tap it stands at the top of the view, or as
    // near it as the end of the document allows.
    QTextCursor section;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                section = QTextCursor(doc);
                section.setPosition(it.fragment().position());
            }
    QVERIFY(!section.isNull());
    // Measured after the tap and relative to the viewport, so 0 is the upper edge of what is
    // visible.
    const int top = swv->cursorRect(section).top();
    QScrollBar* bar = swv->verticalScrollBar();
    QVERIFY2(bar->value() > 0, qPrintable(anchor));
    QVERIFY2(top >= -2 && top < swv->viewport()->height(), qPrintable(QString::number(top)));
    // Sections near the end cannot reach the top because the bar is already at its maximum; they
    // need only be in view. For the others the top must lie between -2 and 39.
    QVERIFY(bar->value() == bar->maximum() || top < 40);
}

void GuidePages::menuKeyDoesNothingOnAGuide() {
    Fixture f;
    f.start();
    openGuide(f, 1);
    // The guide has no such widget even before the key is pressed.
    QVERIFY(!f.find<QWidget>(QStringLiteral("visitus")));
    f.pressMenu();
    QVERIFY(!f.current()->chrome()->isViewMenuOpen());
    // The button may be absent or present but hidden; the short-circuit keeps isVisible() from
    // being called on null.
    QVERIFY(!f.find<QWidget>(QStringLiteral("btnMainMenu")) ||
            !f.find<QWidget>(QStringLiteral("btnMainMenu"))->isVisible());
    QCOMPARE(f.currentClass(), QStringLiteral("DUGOil"));
    QCOMPARE(f.depth(), 3);
}

void GuidePages::textWrapsAtTheViewsWidth_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("window");
    // Three guides in two window sizes make six rows, named by guide number and size.
    for (int row = 0; row < 3; ++row) {
        QTest::addRow("guide %d, 360 x 640", row) << row << QSize(360, 640);
        QTest::addRow("guide %d, 640 x 360", row) << row << QSize(640, 360);
    }
}

// Every paragraph wraps inside the view, between words; only a table of several columns may be
// wider than the view, and its cells never break a word either.
void GuidePages::textWrapsAtTheViewsWidth() {
    QFETCH(int, row);
    QFETCH(QSize, window);
    Fixture f;
    f.start();
    f.app().window().resize(window);
    Fixture::settle();
    openGuide(f, row);
    WebView* swv = webView(f);
    QVERIFY(swv);
    QTextDocument* doc = swv->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const int width = swv->viewport()->width();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Null outside tables. Within nested tables it is the innermost one, so text in a
        // one-column layout table is still held to the view's width.
        const QTextTable* table = QTextCursor(block).currentTable();
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        const QString text = block.text();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // Lines of nothing but spaces, non-breaking ones included, show no text and may reach
            // past the edge.
            const bool blank = text.mid(line.textStart(), line.textLength()).trimmed().isEmpty();
            // The natural rectangle covers the text actually set, not the width offered to the
            // line; the extra pixel allows for rounding.
            if (!blank && (!table || table->columns() == 1))
                QVERIFY2(box.left() + line.naturalTextRect().right() <= width + 1, qPrintable(text));
            if (i + 1 < lines->lineCount()) {
                // Index of the next line's first character, valid because another line follows.
                // "oil flues" broken after the space has end 4 with a space before it and passes;
                // a break inside "flues" has letters on both sides and fails.
                const int end = line.textStart() + line.textLength();
                QVERIFY2(!(text.at(end - 1).isLetterOrNumber() && text.at(end).isLetterOrNumber()),
                         qPrintable(text.mid(line.textStart(), line.textLength())));
            }
        }
    }
}

// Unlike a test that handles just strings, this one needs the application object that widgets
// depend on.
QTEST_MAIN(GuidePages)
#include "tst_guide_pages.moc"
