/*
 * Draws order sheets as PDF bytes, reads them back through a probe and checks where the pictures
 * land and how oversized texts are handled; it also scans the logo's border for stray marks. Both
 * drawing tests start from the same constant cover and company records, and the oversized case
 * alters copies. The pictures come from the install folder, so that folder must hold the assets
 * before the tests run.
 */
#include "app/Flumora.h"
#include "core/chasecovers/OrderSheet.h"
#include "platform/Storage.h"
#include "support/PdfProbe.h"

#include <QImage>
#include <QTest>

namespace {

// The install folder the build lays out, found as the app finds it unless the test run names it.
QString installRoot() {
    // An unset variable and one set to the empty text both read as empty here, so either falls
    // back to the app's own lookup.
    const QString given = qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT");
    return given.isEmpty() ? Flumora::rootsFrom({}).install : given;
}

QByteArray installed(const QString& relative) {
    return Storage(installRoot(), QString(), QString()).read(Storage::Root::Install, relative);
}

const Record cover{{"refName", "Cover 12 A"},
                   {"W", "30"},
                   {"L", "40"},
                   {"D1", "8"},
                   {"a1", "12"},
                   {"a2", "15"},
                   {"skirt", "3"},
                   {"collar", "2"},
                   {"xBend", "Yes"},
                   {"dripLedge", "No"}};
const Record company{{"CompanyName", "Top Flue Sweeps"},
                     {"name", "Ann Flint"},
                     {"address", "1 Elm St"},
                     {"city", "Springfield"},
                     {"state", "IL"},
                     {"zip", "62701"},
                     {"telephone", "555-0101"},
                     {"email", "ann@flue.example"}};

// The limit is inclusive and works both ways: against 50, a value of 50.25 passes and 50.4 fails.
bool near(double a, double b, double tolerance = 0.3) {
    return qAbs(a - b) <= tolerance;
}

} // namespace

class OrderSheetTest : public QObject {
    Q_OBJECT
private slots:
    void makersArtworkIsWhole();
    void picturesStandWholeInTheirBoxes();
    void hugeTextsStillGiveASheet();
};

void OrderSheetTest::makersArtworkIsWhole() {
    // Nothing of the logo's drawing or lettering runs into its outer edges, so none of it is cut off.
    const QImage logo = QImage::fromData(installed("assets/mLogo.jpg"));
    // A picture that is missing or can't be decoded gives a null image of size 0 by 0. Without
    // this check the loops below would run zero times and the test would pass.
    QCOMPARE(logo.size(), QSize(400, 200));
    const int margin = 6;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            // Skips the inside, x from 6 to 393 and y from 6 to 193, which leaves a frame six
            // pixels wide to check.
            if (x >= margin && x < logo.width() - margin && y >= margin && y < logo.height() - margin)
                continue;
            QVERIFY2(logo.pixelColor(x, y).lightness() > 230, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

void OrderSheetTest::picturesStandWholeInTheirBoxes() {
    const QByteArray sheet = OrderSheet::draw(OrderSheet::Holes::One, cover, company, {},
                                              installed("assets/chase1.jpg"), installed("assets/mLogo.jpg"));
    const PdfProbe probe = PdfProbe::fromBytes(sheet);
    QVERIFY(probe.isValid());
    const QList<PdfProbe::Placement> placed = probe.placements();
    // The count comes first because a failed compare leaves the function, so the indexing below
    // can't run past the list.
    QCOMPARE(placed.size(), 2);
    // The diagram at (50, 15), 100 by 50; the logo at (110, 190), 50 by 25: both their own proportions.
    QVERIFY(near(placed[0].x, 50) && near(placed[0].top, 15) && near(placed[0].right, 150) &&
            near(placed[0].bottom, 65));
    QVERIFY(near(placed[1].x, 110) && near(placed[1].top, 190) && near(placed[1].right, 160) &&
            near(placed[1].bottom, 215));
}

void OrderSheetTest::hugeTextsStillGiveASheet() {
    QString huge;
    // Each pass adds five characters, so the loop ends after 20000 passes at exactly 100000.
    while (huge.size() < 100000)
        huge += QStringLiteral("word ");
    Record longCover = cover;
    longCover["refName"] = huge;
    Record longCompany = company;
    longCompany["name"] = huge;
    const QByteArray sheet =
        OrderSheet::draw(OrderSheet::Holes::Two, longCover, longCompany, {true, false, "Call first"},
                         installed("assets/chase2.jpg"), installed("assets/mLogo.jpg"));
    const PdfProbe probe = PdfProbe::fromBytes(sheet);
    QVERIFY(probe.isValid());
    QCOMPARE(probe.pages(), 1);
    // The 17 characters are "Name: " (6), "word " twice (10) and one "w", so the line must still
    // begin with the label and the start of the text.
    QCOMPARE(probe.lineAt(1, 125, 14).left(17), QStringLiteral("Name: word word w"));
    QVERIFY(probe.layoutText(1).contains("Call first"));
    // Checks the right edge of each word, since a long text that wasn't wrapped or cut would run
    // past it.
    for (const PdfProbe::Word& w : probe.wordsOnPage(1))
        QVERIFY2(w.right <= 215.9, qPrintable(w.text));
}

QTEST_GUILESS_MAIN(OrderSheetTest)
#include "tst_order_sheet.moc"
