#include "platform/pdf/PdfDocument.h"
#include "support/PdfProbe.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

QByteArray encodedPicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

bool isDark(const QImage& page, double xMm, double yMm, int dpi) {
    const QColor c = page.pixelColor(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi));
    return c.lightness() < 128;
}

} // namespace

class PdfDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAreLetterPortrait();
    void textStandsOnItsBaseline_data();
    void textStandsOnItsBaseline();
    void cellCentresItsText();
    void justifiedBlockFillsEveryLineButTheLast();
    void centredBlockCentresEachLine();
    void wrapBreaksAsAWordProcessor_data();
    void wrapBreaksAsAWordProcessor();
    void autoPageBreakCarriesABlockOn();
    void autoPageBreakGoesOnOnThePageTheHandlerStarts();
    void textPastTheRightEdgeIsLeftOut();
    void toWinAnsi_data();
    void toWinAnsi();
    void textOutsideWinAnsiKeepsTheFileValid();
    void underlineLinesAndFramesAreDrawn();
    void picturesArePlacedAtTheirSize();
    void identicalPicturesAreStoredOnce();
    void pngWithTransparencyKeepsItsMask();
    void bytesWithoutAPictureAreRefused();
    void fittedPictureIsCentredInItsBox();
    void openingDisplayAndViewerPreferencesAreRecorded();
};

void PdfDocumentTest::pagesAreLetterPortrait() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.addPage();
    QCOMPARE(pdf.pageCount(), 2);
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QVERIFY(probe.isValid());
    QCOMPARE(probe.pages(), 2);
    QCOMPARE(probe.info().value("Page size"), QStringLiteral("612 x 792 pts (letter)"));
}

void PdfDocumentTest::textStandsOnItsBaseline_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("header") << 10.0 << 5.0 << 5.0;
    QTest::newRow("customer line") << 11.0 << 30.0 << 195.0;
    QTest::newRow("finding") << 12.0 << 25.0 << 47.0;
    QTest::newRow("heading") << 20.0 << 12.0 << 257.0;
}

void PdfDocumentTest::textStandsOnItsBaseline() {
    QFETCH(double, size);
    QFETCH(double, x);
    QFETCH(double, y);
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(size);
    pdf.text(x, y, QStringLiteral("Chimney"));
    const PdfProbe::Word word = PdfProbe::fromBytes(pdf.save()).find(1, QStringLiteral("Chimney"));
    QCOMPARE(word.page, 1);
    QVERIFY2(qAbs(word.x - x) < 0.3, qPrintable(QString::number(word.x)));
    QVERIFY2(qAbs(word.baseline(size) - y) < 0.3, qPrintable(QString::number(word.baseline(size))));
    QVERIFY(qAbs((word.right - word.x) - pdf.textWidth(QStringLiteral("Chimney"))) < 0.3);
}

void PdfDocumentTest::cellCentresItsText() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(28);
    pdf.setXY(12, 100);
    pdf.cell(190, 20, QStringLiteral("Report"), PdfDocument::Border::None, PdfDocument::Align::Center);
    QCOMPARE(pdf.x(), 202.0);
    const PdfProbe::Word word = PdfProbe::fromBytes(pdf.save()).find(1, QStringLiteral("Report"));
    QVERIFY(qAbs((word.x + word.right) / 2 - 107) < 0.3);
    // Capitals sit in the middle of the box.
    const double capTop = word.baseline(28) - 0.718 * 28 * 25.4 / 72;
    QVERIFY(qAbs((capTop + word.baseline(28)) / 2 - 110) < 1.0);
}

void PdfDocumentTest::justifiedBlockFillsEveryLineButTheLast() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(10);
    pdf.setXY(65, 115);
    const QString sentence = QStringLiteral("A chimney that is swept every year and inspected by a trained person "
                                            "rarely surprises its owner with a fire in the flue.");
    const QStringList lines = pdf.wrap(sentence, 78);
    QVERIFY(lines.size() >= 3);
    pdf.multiCell(80, 5, sentence);
    QCOMPARE(pdf.y(), 115 + 5.0 * lines.size());
    QCOMPARE(pdf.x(), 65.0);
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    const QList<PdfProbe::Word> words = probe.wordsOnPage(1);
    for (int n = 0; n < lines.size(); ++n) {
        const double baseline = 115 + 5 * n + 2.5 + 0.3 * 10 * 25.4 / 72;
        double left = 1000, right = 0;
        for (const PdfProbe::Word& w : words) {
            if (qAbs(w.baseline(10) - baseline) < 0.5) {
                left = qMin(left, w.x);
                right = qMax(right, w.right);
            }
        }
        QCOMPARE(probe.lineAt(1, baseline, 10), lines[n]);
        QVERIFY(qAbs(left - 66) < 0.3);
        if (n < lines.size() - 1)
            QVERIFY2(qAbs(right - 144) < 0.3, qPrintable(QString::number(right)));
        else
            QVERIFY(right < 140);
    }
}

void PdfDocumentTest::centredBlockCentresEachLine() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(10);
    pdf.setXY(12, 230);
    pdf.multiCell(190, 5, QStringLiteral("Short line.\nA second, longer line of the framed block."),
                  PdfDocument::Border::Frame, PdfDocument::Align::Center);
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    for (const char* first : {"Short", "A"}) {
        const PdfProbe::Word word = probe.find(1, QString::fromLatin1(first));
        double right = 0;
        for (const PdfProbe::Word& w : probe.wordsOnPage(1)) {
            if (qAbs(w.bottom - word.bottom) < 0.1)
                right = qMax(right, w.right);
        }
        QVERIFY(qAbs((word.x + right) / 2 - 107) < 0.3);
    }
    const QImage page = probe.render(1, 150);
    QVERIFY(isDark(page, 12, 235, 150));
    QVERIFY(isDark(page, 202, 235, 150));
    QVERIFY(isDark(page, 100, 240, 150));
}

void PdfDocumentTest::wrapBreaksAsAWordProcessor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "Flue liner" << 80.0 << QStringList{"Flue liner"};
    QTest::newRow("empty") << "" << 80.0 << QStringList{""};
    QTest::newRow("line breaks") << "One\nTwo\r\nThree" << 80.0 << QStringList{"One", "Two", "Three"};
    QTest::newRow("blanks at a break vanish") << "aaaa     bbbb" << 10.0 << QStringList{"aaaa", "bbbb"};
    QTest::newRow("long word broken inside") << "WWWWWWWWWW" << 18.0 << QStringList{"WWWWW", "WWWWW"};
}

void PdfDocumentTest::wrapBreaksAsAWordProcessor() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    PdfDocument pdf;
    pdf.setFont(10);
    QCOMPARE(pdf.wrap(text, width), lines);
}

void PdfDocumentTest::autoPageBreakCarriesABlockOn() {
    PdfDocument pdf;
    pdf.setAutoPageBreak(true, 20, 10);
    pdf.addPage();
    pdf.setFont(10);
    pdf.setXY(20, 240);
    QStringList paragraphs;
    for (int n = 1; n <= 10; ++n)
        paragraphs.append(QStringLiteral("Line%1").arg(n));
    pdf.multiCell(50, 5, paragraphs.join('\n'));
    QCOMPARE(pdf.pageCount(), 2);
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QCOMPARE(probe.find(1, "Line3").page, 1);
    const PdfProbe::Word carried = probe.find(2, "Line4");
    QCOMPARE(carried.page, 2);
    QVERIFY(carried.top > 10 && carried.bottom < 16);
}

void PdfDocumentTest::autoPageBreakGoesOnOnThePageTheHandlerStarts() {
    PdfDocument pdf;
    int started = 0;
    pdf.setAutoPageBreak(true, 20, 35, [&pdf, &started]() {
        pdf.addPage();
        ++started;
        pdf.setFont(20, true);
        pdf.setTextColor(0x0000FF);
        pdf.text(12, 20, QStringLiteral("Heading"));
    });
    pdf.addPage();
    pdf.setFont(10);
    pdf.setXY(20, 250);
    QStringList paragraphs;
    for (int n = 1; n <= 30; ++n)
        paragraphs.append(QStringLiteral("Line%1").arg(n));
    pdf.multiCell(50, 5, paragraphs.join('\n'));
    QCOMPARE(started, 1);
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QCOMPARE(probe.pages(), 2);
    QCOMPARE(probe.find(1, "Line1").page, 1);
    QCOMPARE(probe.find(2, "Heading").page, 2);
    // The block goes on at the top margin, at its own size and colour.
    const PdfProbe::Word carried = probe.find(2, "Line2");
    QVERIFY(carried.top > 35 && carried.bottom < 41);
    QVERIFY(qAbs((carried.bottom - carried.top) * 72 / 25.4 - 9.25) < 0.1);
    const QImage page = probe.render(2, 150);
    bool blue = false, dark = false;
    for (int x = int(carried.x / 25.4 * 150); x < int(carried.right / 25.4 * 150); ++x) {
        const QColor c = page.pixelColor(x, int((carried.top + carried.bottom) / 2 / 25.4 * 150));
        blue = blue || (c.blue() > 200 && c.red() < 100);
        dark = dark || c.lightness() < 100;
    }
    QVERIFY(dark);
    QVERIFY(!blue);
}

void PdfDocumentTest::textPastTheRightEdgeIsLeftOut() {
    // libharu refuses a string of more than 65,535 bytes, and then the whole document.
    QString longText;
    while (longText.size() < 100000)
        longText += QStringLiteral("word ");
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(12);
    pdf.text(20, 40, longText);
    pdf.text(20, 60, QStringLiteral("After"));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QVERIFY(probe.isValid());
    QCOMPARE(probe.find(1, "After").page, 1);
    const QList<PdfProbe::Word> words = probe.wordsOnPage(1);
    // Words of 10 mm and more at 12 pt: from x 20 the page holds 18 of them.
    QVERIFY(words.size() >= 18);
    for (const PdfProbe::Word& w : words)
        QVERIFY2(w.right <= PdfDocument::pageWidth, qPrintable(w.text));
}

void PdfDocumentTest::toWinAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Flue 8\"" << QByteArray("Flue 8\"");
    QTest::newRow("latin-1") << QString::fromUtf8("Café ½") << QByteArray("Caf\xE9 \xBD");
    QTest::newRow("cp1252 points") << QString::fromUtf8("€ – — “” ’ •")
                                   << QByteArray("\x80 \x96 \x97 \x93\x94 \x92 \x95");
    QTest::newRow("outside") << QString::fromUtf8("漢字") << QByteArray("??");
    QTest::newRow("beyond the plane") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    QTest::newRow("controls") << QString::fromUtf8("a\tb\nc\x01") << QByteArray("a b c ");
    QTest::newRow("holes of the code page") << QString(QChar(0x81)) << QByteArray(" ");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + "x" << QByteArray("?x");
}

void PdfDocumentTest::toWinAnsi() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PdfDocument::toWinAnsi(text), bytes);
}

void PdfDocumentTest::textOutsideWinAnsiKeepsTheFileValid() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(12);
    pdf.text(20, 40, QString::fromUtf8("Café € 漢字 (x) \\ ) ("));
    pdf.setXY(20, 50);
    pdf.multiCell(90, 4, QString::fromUtf8("Inspector Note: crack — “wide” 😀"));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QVERIFY(probe.isValid());
    const QString text = probe.layoutText(1);
    QVERIFY2(text.contains(QString::fromUtf8("Café € ?? (x) \\ ) (")), qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("crack — “wide” ?")));
}

void PdfDocumentTest::underlineLinesAndFramesAreDrawn() {
    PdfDocument pdf;
    pdf.addPage();
    pdf.setFont(20, true);
    pdf.text(30, 185, QStringLiteral("For:"));
    pdf.setFont(20);
    pdf.text(140, 185, QStringLiteral("By:"));
    pdf.setLineWidth(0.5);
    pdf.line(12, 34, 190, 34);
    pdf.roundedRect(5, 7, 205, 265, 5);
    const QImage page = PdfProbe::fromBytes(pdf.save()).render(1, 150);
    QVERIFY(isDark(page, 32, 185.85, 150));
    QVERIFY(!isDark(page, 142, 185.85, 150));
    QVERIFY(isDark(page, 100, 34, 150));
    QVERIFY(isDark(page, 5, 140, 150));
    QVERIFY(isDark(page, 100, 7, 150));
    // The corners are rounded: the frame's corner point itself stays white.
    QVERIFY(!isDark(page, 5.2, 7.2, 150));
}

void PdfDocumentTest::picturesArePlacedAtTheirSize() {
    PdfDocument pdf;
    pdf.addPage();
    QVERIFY(pdf.image(encodedPicture(filled(160, 80, Qt::black), "JPEG"), 55, 10, 80));
    QCOMPARE(pdf.imagePixels(encodedPicture(filled(160, 80, Qt::black), "JPEG")), QSize(160, 80));
    QVERIFY(pdf.image(encodedPicture(filled(100, 100, Qt::black), "PNG"), 110, 100, 25, 50));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    const QList<PdfProbe::Picture> pictures = probe.pictures();
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].encoding, QStringLiteral("jpeg"));
    QCOMPARE(pictures[1].encoding, QStringLiteral("image"));
    const QImage page = probe.render(1, 150);
    QVERIFY(isDark(page, 56, 11, 150));
    QVERIFY(isDark(page, 134, 49, 150));
    QVERIFY(!isDark(page, 136, 30, 150));
    QVERIFY(!isDark(page, 95, 51, 150));
    QVERIFY(isDark(page, 111, 149, 150));
    QVERIFY(!isDark(page, 136, 120, 150));
    QVERIFY(!isDark(page, 120, 151, 150));
}

void PdfDocumentTest::identicalPicturesAreStoredOnce() {
    PdfDocument pdf;
    pdf.addPage();
    const QByteArray photo = encodedPicture(filled(64, 48, Qt::darkGreen), "JPEG");
    QVERIFY(pdf.image(photo, 110, 40, 25));
    pdf.addPage();
    QVERIFY(pdf.imageFitted(photo, QRectF(10, 10, 195.9, 252)));
    const QByteArray file = pdf.save();
    const QList<PdfProbe::Picture> pictures = PdfProbe::fromBytes(file).pictures();
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].object, pictures[1].object);
    QVERIFY(file.size() < photo.size() + 4000);
}

void PdfDocumentTest::pngWithTransparencyKeepsItsMask() {
    QImage logo = filled(40, 40, Qt::transparent, QImage::Format_ARGB32);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            logo.setPixelColor(x, y, Qt::black);
    PdfDocument pdf;
    pdf.addPage();
    QVERIFY(pdf.image(encodedPicture(logo, "PNG"), 50, 50, 40));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QStringList types;
    for (const PdfProbe::Picture& p : probe.pictures())
        types.append(p.type);
    QCOMPARE(types, (QStringList{"image", "smask"}));
    const QImage page = probe.render(1, 150);
    QVERIFY(isDark(page, 70, 70, 150));
    QVERIFY(!isDark(page, 52, 52, 150));
}

void PdfDocumentTest::bytesWithoutAPictureAreRefused() {
    PdfDocument pdf;
    pdf.addPage();
    QVERIFY(!pdf.image(QByteArray(), 10, 10, 20));
    QVERIFY(!pdf.image(QByteArray("not a picture at all"), 10, 10, 20));
    QVERIFY(!pdf.image(QByteArray("\xFF\xD8\xFF\xE0 broken jpeg"), 10, 10, 20));
    QVERIFY(!pdf.imageFitted(QByteArray("GIF89a"), QRectF(0, 0, 100, 100)));
    QVERIFY(!pdf.imagePixels(QByteArray("GIF89a")).isValid());
    pdf.setFont(12);
    pdf.text(10, 50, QStringLiteral("still writing"));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QVERIFY(probe.isValid());
    QVERIFY(probe.pictures().isEmpty());
    QVERIFY(probe.layoutText().contains("still writing"));
}

void PdfDocumentTest::fittedPictureIsCentredInItsBox() {
    PdfDocument pdf;
    pdf.addPage();
    // A small wide photo is enlarged to the box's width and centred vertically.
    QVERIFY(pdf.imageFitted(encodedPicture(filled(40, 20, Qt::black), "JPEG"), QRectF(10, 10, 100, 200)));
    const QImage page = PdfProbe::fromBytes(pdf.save()).render(1, 150);
    QVERIFY(isDark(page, 11, 110, 150));
    QVERIFY(isDark(page, 109, 110, 150));
    QVERIFY(isDark(page, 60, 86, 150));
    QVERIFY(!isDark(page, 60, 84, 150));
    QVERIFY(isDark(page, 60, 134, 150));
    QVERIFY(!isDark(page, 60, 136, 150));
}

void PdfDocumentTest::openingDisplayAndViewerPreferencesAreRecorded() {
    PdfDocument pdf;
    pdf.setOpeningDisplay(
        {PdfDocument::Zoom::FullWidth, PdfDocument::PageLayout::OneColumn, PdfDocument::PageMode::UseNone, 0.96});
    PdfDocument::ViewerPreferences preferences;
    preferences.fitWindow = true;
    preferences.centerWindow = true;
    pdf.setViewerPreferences(preferences);
    pdf.addPage();
    const QByteArray file = pdf.save();
    QVERIFY(PdfProbe::fromBytes(file).isValid());
    QVERIFY(file.contains("/PageLayout /OneColumn"));
    QVERIFY(file.contains("/PageMode /UseNone"));
    QVERIFY(file.contains("/FitWindow true"));
    QVERIFY(file.contains("/CenterWindow true"));
    QVERIFY(!file.contains("/HideToolbar"));
    QVERIFY(!file.contains("/HideMenubar"));
    QVERIFY(!file.contains("/HideWindowUI"));
    QVERIFY(file.contains("/OpenAction"));
    QVERIFY(file.contains("/FitH 792"));

    PdfDocument zoomed;
    zoomed.setOpeningDisplay(
        {PdfDocument::Zoom::Value, PdfDocument::PageLayout::SinglePage, PdfDocument::PageMode::UseNone, 0.96});
    PdfDocument::ViewerPreferences hidden;
    hidden.hideMenubar = true;
    zoomed.setViewerPreferences(hidden);
    zoomed.addPage();
    const QByteArray second = zoomed.save();
    QVERIFY(second.contains("/XYZ 0 792 0.96"));
    QVERIFY(second.contains("/HideMenubar true"));
}

QTEST_GUILESS_MAIN(PdfDocumentTest)
#include "tst_pdf_document.moc"
