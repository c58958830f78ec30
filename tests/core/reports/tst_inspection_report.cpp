#include "core/reports/InspectionReport.h"
#include "platform/pdf/PdfDocument.h"
#include "support/PdfProbe.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ok = QStringLiteral("Inspected: No Apparent Problem");
const QString problem = QStringLiteral("Problem Apparent / Not Satisfactory");
const QString unknown = QStringLiteral("Unable To Determine");
const QString na = QStringLiteral("N/A");

Record finding(const QString& detail, const QString& result = QStringLiteral("N/A"), const QString& note = {},
               const QVariant& image = {}) {
    return {{"PartDetail", detail},
            {"Result", result},
            {"UserNote", note.isNull() ? QString(QLatin1String("")) : note},
            {"image", image}};
}

QList<Record> plainFindings(const QString& prefix, int count) {
    QList<Record> list;
    for (int i = 1; i <= count; ++i)
        list.append(finding(QStringLiteral("%1Item%2").arg(prefix).arg(i)));
    return list;
}

QByteArray jpeg(int width, int height, QColor colour = Qt::darkCyan) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Baselines: a text's own; a multi-line cell's first line, from the cell's top.
double cellBaseline(double top, double lineHeight, double size) {
    return top + lineHeight / 2 + 0.3 * size * 25.4 / 72;
}

bool near(double a, double b, double tolerance = 0.3) {
    return qAbs(a - b) <= tolerance;
}

// One report drawn from in-memory components and findings, on temporary roots.
struct Report {
    QTemporaryDir dir;
    Storage storage{qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT"), dir.filePath("private"), dir.filePath("shared")};
    Record record{{"ID", 7},
                  {"Name", "Jane Doe"},
                  {"Address", "12 Ember Lane"},
                  {"City", "Brantford"},
                  {"State", "ON"},
                  {"Zip", "N3T 5L4"},
                  {"Telephone", "555-0142"},
                  {"Email", "jane@example.com"},
                  {"LevelOfInspection", "Level 2"},
                  {"Montha", "3"},
                  {"Daya", "5"},
                  {"Yeara", "2027"}};
    Record profile{{"BusinessName", "Acme Chimney"},
                   {"Contact", "Pat Sweep"},
                   {"Address", "1 Flue Rd"},
                   {"City", "Paris"},
                   {"State", "ON"},
                   {"Zip", "N3L 2A1"},
                   {"Phone", "555-0100"},
                   {"Email", "pat@acme.example"},
                   {"logoFile", ""}};
    QList<Record> components;
    QMap<QString, QList<Record>> findings;

    void addComponent(const QString& name, const QList<Record>& list, const QString& type = "Masonry Chimney") {
        components.append({{"PartName", name}, {"PartType", type}});
        findings.insert(name, list);
    }
    void addPhoto(const QString& name, const QByteArray& bytes) {
        storage.write(Storage::Root::Shared, "Inspections/7/" + name, bytes);
    }
    bool draw(PdfDocument& pdf) {
        InspectionReport report(storage, record, profile);
        return report.draw(pdf, components, [this](const QString& name) { return findings.value(name); });
    }
    PdfProbe probe() {
        PdfDocument pdf;
        if (!draw(pdf))
            return PdfProbe(QString());
        return PdfProbe::fromBytes(pdf.save());
    }
};

} // namespace

class InspectionReportTest : public QObject {
    Q_OBJECT
private slots:
    void coverCarriesTheRecordAndTheBusiness();
    void levelSentence_data();
    void levelSentence();
    void logo_data();
    void logo();
    void tallLogoKeepsClearOfTheTitle();
    void componentsComeInGroupsOfFour_data();
    void componentsComeInGroupsOfFour();
    void fifteenFindingsThenAContinuationPage();
    void notesAndPhotosMoveOnToAContinuationPage();
    void componentBelowTheLimitStartsANewPage();
    void stepsOfAFinding_data();
    void stepsOfAFinding();
    void pageNumbersRunThroughEveryPage();
    void resultIcons_data();
    void resultIcons();
    void unreadablePictureStopsTheDrawing_data();
    void unreadablePictureStopsTheDrawing();
    void longTextsKeepToTheirRoom();
    void fileName_data();
    void fileName();
};

void InspectionReportTest::coverCarriesTheRecordAndTheBusiness() {
    Report r;
    const PdfProbe probe = r.probe();
    QVERIFY(probe.isValid());
    QCOMPARE(probe.pages(), 1);
    QCOMPARE(probe.lineAt(1, 5, 10), QStringLiteral("Page 1 For 12 Ember Lane, Brantford, ON N3T 5L4"));
    // Two blanks before the zip code.
    const PdfProbe::Word on = probe.find(1, "ON"), zip = probe.find(1, "N3T");
    QVERIFY(near(zip.x - on.right, 2 * 0.278 * 10 * 25.4 / 72, 0.15));
    const PdfProbe::Word page = probe.find(1, "Page");
    QVERIFY(near(page.x, 5) && near(page.baseline(10), 5));

    const PdfProbe::Word title = probe.find(1, "Level");
    QVERIFY(near(title.baseline(28), cellBaseline(100, 20, 28)));
    QVERIFY(near((title.x + probe.find(1, "Report").right) / 2, 107));
    QCOMPARE(probe.lineAt(1, title.baseline(28), 28), QStringLiteral("Level 2 Inspection Report"));
    const PdfProbe::Word date = probe.find(1, "3/5/2027");
    QVERIFY(near((date.x + date.right) / 2, 107));

    const PdfProbe::Word forWord = probe.find(1, "For:");
    QVERIFY(near(forWord.x, 30) && near(forWord.baseline(20), 185));
    const PdfProbe::Word by = probe.find(1, "By:");
    QVERIFY(near(by.x, 140) && near(by.baseline(20), 185));
    const QStringList customer{"Jane Doe", "12 Ember Lane", "Brantford, ON N3T 5L4", "555-0142", "jane@example.com"};
    for (int i = 0; i < customer.size(); ++i)
        QCOMPARE(probe.lineAt(1, 195 + 5 * i, 11, 0.4).left(customer[i].size()), customer[i]);
    const QStringList business{"Acme Chimney", "1 Flue Rd",        "Paris, ON N3L 2A1",
                               "555-0100",     "pat@acme.example", "Inspected By: Pat Sweep"};
    for (int i = 0; i < business.size(); ++i)
        QVERIFY2(probe.lineAt(1, 195 + 5 * i, 11, 0.4).endsWith(business[i]), qPrintable(business[i]));

    const PdfProbe::Word attention = probe.find(1, "ATTENTION:");
    QVERIFY(near(attention.x, 12) && near(attention.baseline(10), 227));
    const QString text = probe.layoutText(1).simplified();
    QVERIFY(text.contains("This inspection reports our observations of the inspected areas. In the case of "
                          "'Problem Apparent / Not Satisfactory' results"));
    QVERIFY(text.contains("we cannot and do not warranty the inspected feature. Caveat emptor."));
    QVERIFY(InspectionReport::disclaimer().contains("areas.  In the case") &&
            InspectionReport::disclaimer().contains("exists.  Where / if") &&
            InspectionReport::disclaimer().contains("feature. Caveat"));
    QCOMPARE(probe.find(1, "This").top > 230, true);
    const QString credit = probe.lineAt(1, cellBaseline(251, 5, 10), 10);
    QVERIFY(credit.contains("Flumora") && credit.contains("New Brantwick"));
    QVERIFY(probe.pictures().isEmpty());
}

void InspectionReportTest::levelSentence_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("start");
    QTest::newRow("1") << "Level 1"
                       << "A Level 1 Inspection includes, but is not limited to";
    QTest::newRow("2") << "Level 2"
                       << "A Level 2 Inspection includes a general inspection of visually";
    QTest::newRow("3") << "Level 3"
                       << "A Level 3 Inspection includes a inspection of visually";
    QTest::newRow("unknown") << "Unknown"
                             << "";
    QTest::newRow("lower case") << "level 1"
                                << "";
}

void InspectionReportTest::levelSentence() {
    QFETCH(QString, level);
    QFETCH(QString, start);
    Report r;
    r.record["LevelOfInspection"] = level;
    const PdfProbe probe = r.probe();
    const PdfProbe::Word title = probe.find(1, level.section(' ', 0, 0));
    QCOMPARE(probe.lineAt(1, title.baseline(28), 28), level + " Inspection Report");
    const QString firstLine = probe.lineAt(1, cellBaseline(115, 5, 10), 10);
    QVERIFY2(start.isEmpty() ? firstLine.isEmpty() : start.startsWith(firstLine.left(20)), qPrintable(firstLine));
    if (!start.isEmpty()) {
        const QString body = probe.layoutText(1).simplified();
        QVERIFY(body.contains(start));
        QVERIFY(body.contains("as defined by the Chimney Safety Institute of America."));
        QVERIFY(near(probe.find(1, "A").x, 66));
    }
}

void InspectionReportTest::logo_data() {
    QTest::addColumn<QString>("logoFile");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("placed");
    QTest::newRow("logo") << "logo.jpg" << true << true;
    QTest::newRow("single blank") << " " << true << false;
    QTest::newRow("file gone") << "logo.jpg" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void InspectionReportTest::logo() {
    QFETCH(QString, logoFile);
    QFETCH(bool, fileThere);
    QFETCH(bool, placed);
    Report r;
    if (fileThere)
        r.storage.write(Storage::Root::Private, logoFile, jpeg(400, 200));
    r.profile["logoFile"] = logoFile;
    const PdfProbe probe = r.probe();
    QVERIFY(probe.isValid());
    QCOMPARE(probe.pictures().size(), placed ? 1 : 0);
    QCOMPARE(probe.lineAt(1, 195, 11, 0.4), QStringLiteral("Jane Doe Acme Chimney"));
    if (placed) {
        const QImage page = probe.render(1, 100);
        auto colourAt = [&](double x, double y) { return page.pixelColor(int(x / 25.4 * 100), int(y / 25.4 * 100)); };
        QCOMPARE(colourAt(57, 12).lightness() < 200, true);
        QCOMPARE(colourAt(133, 48).lightness() < 200, true);
        QCOMPARE(colourAt(137, 30), QColor(Qt::white));
        QCOMPARE(colourAt(95, 52), QColor(Qt::white));
    }
}

void InspectionReportTest::tallLogoKeepsClearOfTheTitle() {
    Report r;
    r.storage.write(Storage::Root::Private, "tall.jpg", jpeg(100, 400));
    r.profile["logoFile"] = "tall.jpg";
    const PdfProbe probe = r.probe();
    const QImage page = probe.render(1, 100);
    auto colourAt = [&](double x, double y) { return page.pixelColor(int(x / 25.4 * 100), int(y / 25.4 * 100)); };
    QVERIFY(colourAt(95, 95).lightness() < 200);
    QCOMPARE(colourAt(95, 99.5), QColor(Qt::white));
}

void InspectionReportTest::componentsComeInGroupsOfFour_data() {
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("pageOfLast");
    QTest::addColumn<double>("yOfLast");
    QTest::newRow("none") << 0 << 1 << 0 << 0.0;
    QTest::newRow("one") << 1 << 2 << 2 << 32.0;
    QTest::newRow("four") << 4 << 2 << 2 << 32.0 + 3 * (20 + 15 + 15);
    QTest::newRow("five") << 5 << 3 << 3 << 32.0;
    QTest::newRow("nine") << 9 << 4 << 4 << 32.0;
}

void InspectionReportTest::componentsComeInGroupsOfFour() {
    QFETCH(int, components);
    QFETCH(int, pages);
    QFETCH(int, pageOfLast);
    QFETCH(double, yOfLast);
    Report r;
    for (int i = 1; i <= components; ++i)
        r.addComponent(QStringLiteral("Flue%1").arg(i), {finding(QStringLiteral("Crown%1").arg(i))});
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), pages);
    if (components == 0)
        return;
    const PdfProbe::Word last = probe.find(pageOfLast, QStringLiteral("Flue%1").arg(components));
    QCOMPARE(last.page, pageOfLast);
    QVERIFY(near(last.x, 12) && near(last.baseline(20), yOfLast));
    const PdfProbe::Word type = probe.find(pageOfLast, "(Masonry");
    QVERIFY(near(type.x, 90));
    const PdfProbe::Word item = probe.find(pageOfLast, QStringLiteral("Crown%1").arg(components));
    QVERIFY(near(item.x, 25) && near(item.baseline(12), yOfLast + 15));
}

void InspectionReportTest::fifteenFindingsThenAContinuationPage() {
    Report r;
    r.addComponent("Chimney", plainFindings("Check", 17));
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), 3);
    for (int i = 1; i <= 15; ++i) {
        const PdfProbe::Word word = probe.find(2, QStringLiteral("CheckItem%1").arg(i));
        QVERIFY2(word.page == 2 && near(word.baseline(12), 47 + 15 * (i - 1)), qPrintable(QString::number(i)));
        const PdfProbe::Word result = probe.find(2, "N/A");
        QVERIFY(near(result.x, 120));
    }
    const PdfProbe::Word cont = probe.find(3, "(Cont.)");
    QVERIFY(near(cont.x, 90) && near(cont.baseline(14), 20));
    const PdfProbe::Word name = probe.find(3, "Chimney");
    QVERIFY(near(name.x, 12) && near(name.baseline(20), 20));
    QVERIFY(near(probe.find(3, "CheckItem16").baseline(12), 50));
    QVERIFY(near(probe.find(3, "CheckItem17").baseline(12), 65));
}

void InspectionReportTest::notesAndPhotosMoveOnToAContinuationPage() {
    Report r;
    QList<Record> list;
    for (int i = 1; i <= 4; ++i) {
        const QString photo = QStringLiteral("%1photo.jpg").arg(100 + i);
        r.addPhoto(photo, jpeg(64, 48, QColor(40 * i, 80, 120)));
        list.append(finding(QStringLiteral("Item%1").arg(i), problem, QStringLiteral("Note%1 crack").arg(i), photo));
    }
    r.addComponent("Chimney", list);
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), 3 + 4);
    const double lines[] = {47, 109, 171, 233};
    for (int i = 0; i < 4; ++i)
        QVERIFY(near(probe.find(2, QStringLiteral("Item%1").arg(i + 1)).baseline(12), lines[i]));
    for (int i = 1; i <= 3; ++i) {
        const PdfProbe::Word note = probe.find(2, QStringLiteral("Note%1").arg(i));
        QVERIFY(near(note.baseline(10), cellBaseline(lines[i - 1] + 7, 4, 10)));
        QCOMPARE(probe.lineAt(2, lines[i - 1] + 7, 10).contains(QStringLiteral("Picture: %1photo.jpg").arg(100 + i)),
                 true);
    }
    const PdfProbe::Word movedNote = probe.find(3, "Note4");
    QCOMPARE(movedNote.page, 3);
    QVERIFY(near(movedNote.baseline(10), cellBaseline(35, 4, 10)));
    QVERIFY(near(probe.find(3, "Inspector").x, 16));
    QVERIFY(probe.lineAt(3, 35, 10).contains("Picture: 104photo.jpg"));
    QVERIFY(near(probe.find(3, "(Cont.)").baseline(14), 20));

    QMap<int, int> picturesPerPage;
    for (const PdfProbe::Picture& p : probe.pictures())
        picturesPerPage[p.page] += 1;
    // Page 2: four icons and three thumbnails; page 3: the fourth thumbnail; then a page per photo.
    QCOMPARE(picturesPerPage, (QMap<int, int>{{2, 7}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
    for (int i = 1; i <= 4; ++i) {
        const QString caption = probe.lineAt(3 + i, 270, 12);
        QCOMPARE(caption, QStringLiteral("-------- %1photo.jpg --------").arg(100 + i));
        QVERIFY(near(probe.find(3 + i, "--------").x, 12));
    }
}

void InspectionReportTest::componentBelowTheLimitStartsANewPage() {
    Report r;
    r.addComponent("Alpha", plainFindings("A", 11));
    r.addComponent("Beta", plainFindings("B", 1));
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), 3);
    const PdfProbe::Word beta = probe.find(3, "Beta");
    QVERIFY(near(beta.baseline(20), 30));
    QCOMPARE(probe.find(3, "(Cont.)").page, 0);
    QVERIFY(near(probe.find(3, "BItem1").baseline(12), 45));
}

void InspectionReportTest::stepsOfAFinding_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<bool>("photoThere");
    QTest::addColumn<double>("step");
    QTest::newRow("neither") << ""
                             << "" << false << 15.0;
    QTest::newRow("photo") << ""
                           << "5shot.jpg" << true << 62.0;
    QTest::newRow("note") << "Loose brick"
                          << "" << false << 62.0;
    QTest::newRow("note and photo") << "Loose brick"
                                    << "5shot.jpg" << true << 62.0;
    QTest::newRow("missing photo") << ""
                                   << "5shot.jpg" << false << 15.0;
}

void InspectionReportTest::stepsOfAFinding() {
    QFETCH(QString, note);
    QFETCH(QString, photo);
    QFETCH(bool, photoThere);
    QFETCH(double, step);
    Report r;
    if (photoThere)
        r.addPhoto(photo, jpeg(80, 60));
    r.addComponent("Stove",
                   {finding("First", ok, note, photo.isEmpty() ? QVariant() : QVariant(photo)), finding("Second", ok)});
    const PdfProbe probe = r.probe();
    QVERIFY(near(probe.find(2, "Second").baseline(12), 47 + step));
    QCOMPARE(probe.find(2, "Picture:").page, photoThere ? 2 : 0);
    QCOMPARE(probe.pages(), photoThere ? 3 : 2);
    QCOMPARE(probe.pictures().size(), 2 + (photoThere ? 2 : 0));
}

void InspectionReportTest::pageNumbersRunThroughEveryPage() {
    Report r;
    for (int i = 1; i <= 5; ++i) {
        QList<Record> list{finding(QStringLiteral("Item%1").arg(i))};
        if (i >= 4) {
            r.addPhoto(QStringLiteral("%1p.jpg").arg(i), jpeg(40, 30));
            list = {finding(QStringLiteral("Shot%1").arg(i), ok, {}, QStringLiteral("%1p.jpg").arg(i))};
        }
        r.addComponent(QStringLiteral("Part%1").arg(i), list);
    }
    r.addComponent("Zlong", plainFindings("Z", 20));
    const PdfProbe probe = r.probe();
    // Cover, two group pages, a continuation page, then the two photo pages.
    QCOMPARE(probe.pages(), 6);
    for (int page = 1; page <= 6; ++page) {
        const PdfProbe::Word first = probe.find(page, "Page");
        QVERIFY(near(first.baseline(10), 5) && near(first.x, 5));
        // Every header is at size 10, however large the text drawn just before it.
        QVERIFY(near((first.bottom - first.top) * 72 / 25.4, 9.25, 0.1));
        QCOMPARE(probe.lineAt(page, 5, 10).section(' ', 0, 2), QStringLiteral("Page %1 For").arg(page));
    }
    QCOMPARE(probe.find(4, "(Cont.)").page, 4);
    QCOMPARE(probe.find(3, "Part5").page, 3);
    QVERIFY(probe.lineAt(5, 270, 12).contains("4p.jpg"));
    QVERIFY(probe.lineAt(6, 270, 12).contains("5p.jpg"));
}

void InspectionReportTest::resultIcons_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("ok") << ok << "inscheck.jpg" << QColor(0x2E7D32);
    QTest::newRow("problem") << problem << "insflag.jpg" << QColor(0xC62828);
    QTest::newRow("unable") << unknown << "question.jpg" << QColor(0xB26A00);
    QTest::newRow("n/a") << na << "na.jpg" << QColor(0x9E9E9E);
    QTest::newRow("other") << "inspected: no apparent problem"
                           << "na.jpg" << QColor(0x9E9E9E);
}

void InspectionReportTest::resultIcons() {
    QFETCH(QString, result);
    QFETCH(QString, icon);
    QFETCH(QColor, colour);
    QCOMPARE(InspectionReport::resultIcon(result), icon);
    Report r;
    r.addComponent("Cap", {finding("Screen", result)});
    const PdfProbe probe = r.probe();
    const PdfProbe::Word text = probe.find(2, result.section(' ', 0, 0));
    QVERIFY(near(text.x, 120));
    // The icon stands at (6, y - 14), 5 wide: its corner pixel is the border, its inside the fill.
    const QImage page = probe.render(2, 300);
    const QColor inside = page.pixelColor(int(7.2 / 25.4 * 300), int((47 - 14 + 1.2) / 25.4 * 300));
    QVERIFY2(qAbs(inside.red() - colour.red()) < 40 && qAbs(inside.green() - colour.green()) < 40 &&
                 qAbs(inside.blue() - colour.blue()) < 40,
             qPrintable(inside.name()));
}

void InspectionReportTest::unreadablePictureStopsTheDrawing_data() {
    QTest::addColumn<bool>("badLogo");
    QTest::newRow("photo") << false;
    QTest::newRow("logo") << true;
}

void InspectionReportTest::unreadablePictureStopsTheDrawing() {
    QFETCH(bool, badLogo);
    Report r;
    if (badLogo) {
        r.storage.write(Storage::Root::Private, "logo.png", "not a picture");
        r.profile["logoFile"] = "logo.png";
    }
    r.addPhoto("1bad.jpg", badLogo ? jpeg(10, 10) : QByteArray("\xFF\xD8\xFF broken"));
    r.addComponent("Liner", {finding("Joints", ok, {}, QStringLiteral("1bad.jpg"))});
    PdfDocument pdf;
    QVERIFY(!r.draw(pdf));
}

void InspectionReportTest::longTextsKeepToTheirRoom() {
    Report r;
    const QString longItem =
        "Clearance between the smoke chamber and the combustible framing around the fireplace surround";
    QString longNote;
    for (int i = 0; i < 30; ++i)
        longNote += QStringLiteral("word%1 is written here ").arg(i);
    r.addComponent("A very long component name for the kitchen fireplace",
                   {finding(longItem, problem, longNote), finding("Next", ok)});
    const PdfProbe probe = r.probe();
    for (const PdfProbe::Word& w : probe.wordsOnPage(2)) {
        if (w.text.startsWith("word") || w.text == "Inspector" || w.text == "Note:")
            QVERIFY2(w.bottom < 47 + 62 - 4 && w.right < 106, qPrintable(w.text));
        if (longItem.contains(w.text) && w.bottom > 36 && w.bottom < 48)
            QVERIFY2(w.right < 119.5 && w.top > 34, qPrintable(w.text));
        if (QStringLiteral("A very long component name for the kitchen fireplace").contains(w.text) && w.bottom < 33)
            QVERIFY2(w.right < 89.5, qPrintable(w.text));
    }
    QVERIFY(probe.layoutText(2).simplified().contains("word29 is written here"));
    QVERIFY(near(probe.find(2, "Next").baseline(12), 47 + 62));
}

void InspectionReportTest::fileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Jane Doe"
                           << "JaneDoe.pdf";
    QTest::newRow("spaces") << " Jane  Doe "
                            << "JaneDoe.pdf";
    QTest::newRow("only spaces") << "   "
                                 << ".pdf";
    QTest::newRow("empty") << ""
                           << ".pdf";
    QTest::newRow("slashes") << "A/B\\C"
                             << "ABC.pdf";
    QTest::newRow("forbidden") << "a:b*c?d\"e<f>g|h\ti\nj"
                               << "abcdefghij.pdf";
    QTest::newRow("kept") << QString::fromUtf8("Zoë O'Neil-2.\u00A0x") << QString::fromUtf8("ZoëO'Neil-2.\u00A0x.pdf");
    QTest::newRow("case kept") << "McDONALD"
                               << "McDONALD.pdf";
}

void InspectionReportTest::fileName() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(InspectionReport::fileName(name), file);
}

QTEST_GUILESS_MAIN(InspectionReportTest)
#include "tst_inspection_report.moc"
