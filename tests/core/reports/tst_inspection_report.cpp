#include "app/Flumora.h"
#include "core/reports/InspectionReport.h"
#include "platform/pdf/PdfDocument.h"
#include "support/PdfProbe.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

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

// A box on the page in millimetres; boxes that share less than the slack do not meet.
struct Box {
    double x = 0, top = 0, right = 0, bottom = 0;
    bool meets(const Box& other, double slack = 0.15) const {
        return x + slack < other.right && other.x + slack < right && top + slack < other.bottom &&
               other.top + slack < bottom;
    }
};

Box boxOf(const PdfProbe::Word& w) {
    return {w.x, w.top, w.right, w.bottom};
}

Box boxOf(const PdfProbe::Placement& p) {
    return {p.x, p.top, p.right, p.bottom};
}

// poppler's box of a Helvetica word is 0.925 of its size high.
double pointSize(const PdfProbe::Word& w) {
    return (w.bottom - w.top) * 72 / 25.4 / 0.925;
}

bool placedAt(const PdfProbe::Placement& p, const QRectF& box) {
    return near(p.x, box.left()) && near(p.top, box.top()) && near(p.right, box.right()) &&
           near(p.bottom, box.bottom());
}

QString boxText(const PdfProbe::Placement& p) {
    return QStringLiteral("placed at %1, %2 to %3, %4").arg(p.x).arg(p.top).arg(p.right).arg(p.bottom);
}

bool isIcon(const PdfProbe::Placement& p) {
    return near(p.x, 6, 0.4) && near(p.right - p.x, 5, 0.4);
}

// What a reader would miss on a page: a word under 9 pt or off the page, a word or picture lying
// over another, or a result icon that does not stand on its finding's item text. Empty when none.
QString coveredOnPage(int page, const QList<PdfProbe::Word>& words, const QList<PdfProbe::Placement>& pictures) {
    const QString where = QStringLiteral("page %1: ").arg(page);
    for (int i = 0; i < words.size(); ++i) {
        const PdfProbe::Word& w = words[i];
        if (pointSize(w) < 8.9)
            return where + QStringLiteral("'%1' at %2 pt").arg(w.text).arg(pointSize(w));
        if (w.right > PdfDocument::pageWidth || w.x < 0)
            return where + QStringLiteral("'%1' off the page").arg(w.text);
        for (int j = i + 1; j < words.size(); ++j) {
            if (boxOf(w).meets(boxOf(words[j])))
                return where + QStringLiteral("'%1' over '%2'").arg(w.text, words[j].text);
        }
        for (const PdfProbe::Placement& p : pictures) {
            if (boxOf(w).meets(boxOf(p)))
                return where + QStringLiteral("a picture at (%1, %2) over '%3'").arg(p.x).arg(p.top).arg(w.text);
        }
    }
    for (int i = 0; i < pictures.size(); ++i) {
        for (int j = i + 1; j < pictures.size(); ++j) {
            if (boxOf(pictures[i]).meets(boxOf(pictures[j])))
                return where + QStringLiteral("pictures at %1 and %2 meet").arg(pictures[i].top).arg(pictures[j].top);
        }
        if (!isIcon(pictures[i]))
            continue;
        const double centre = (pictures[i].top + pictures[i].bottom) / 2;
        const bool besideItem = std::any_of(words.cbegin(), words.cend(), [centre](const PdfProbe::Word& w) {
            return near(w.x, 25, 0.5) && w.top < centre && centre < w.bottom;
        });
        if (!besideItem)
            return where + QStringLiteral("the icon at %1 stands beside no item text").arg(pictures[i].top);
    }
    return {};
}

QString coveredAnywhere(const PdfProbe& probe) {
    QMap<int, QList<PdfProbe::Word>> words;
    for (const PdfProbe::Word& w : probe.words())
        words[w.page].append(w);
    QMap<int, QList<PdfProbe::Placement>> pictures;
    for (const PdfProbe::Placement& p : probe.placements())
        pictures[p.page].append(p);
    for (int page = 1; page <= probe.pages(); ++page) {
        const QString problem = coveredOnPage(page, words.value(page), pictures.value(page));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The install folder the build lays out, found as the app finds it unless the test run names it.
QString installRoot() {
    const QString given = qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT");
    return given.isEmpty() ? Flumora::rootsFrom({}).install : given;
}

// One report drawn from in-memory components and findings, on temporary roots.
struct Report {
    QTemporaryDir dir;
    Storage storage{installRoot(), dir.filePath("private"), dir.filePath("shared")};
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
        QVERIFY(storage.write(Storage::Root::Shared, "Inspections/7/" + name, bytes));
    }
    QString error;
    bool draw(PdfDocument& pdf) {
        InspectionReport report(storage, record, profile);
        const bool drawn = report.draw(pdf, components, [this](const QString& name) { return findings.value(name); });
        error = report.lastError();
        return drawn;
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
    void logoFitsItsBoxWhole_data();
    void logoFitsItsBoxWhole();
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
    void longTextsWrapBeforeTheyShrink_data();
    void longTextsWrapBeforeTheyShrink();
    void coverLinesKeepOneSizePerBlock();
    void notes_data();
    void notes();
    void noteLongerThanAPageRunsOn();
    void hugeTextsStillGiveAReport();
    void photoNamesOutsideTheFolderAreNotRead_data();
    void photoNamesOutsideTheFolderAreNotRead();
    void photoPagesKeepClearOfTheHeader_data();
    void photoPagesKeepClearOfTheHeader();
    void sixteenComponentsWithLongTextsAndSixtyPhotos();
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
    const QString disclaimer =
        "This inspection reports our observations of the inspected areas.  In the case of 'Problem Apparent / Not "
        "Satisfactory' results, these represent either a measured deviance from Code or NFPA recommendations, or our "
        "opinion that some deviation exists.  Where / if we report 'No Apparent Problem' we cannot and do not "
        "warranty the inspected feature. Caveat emptor.";
    QVERIFY(probe.layoutText(1).simplified().contains(disclaimer.simplified()));
    // Two blanks after the first two sentences, one after the third (the lines are centred, not stretched).
    const double blank = 0.278 * 10 * 25.4 / 72;
    const PdfProbe::Word areas = probe.find(1, "areas."), exists = probe.find(1, "exists.");
    const PdfProbe::Word inThe = probe.find(1, "In"), where = probe.find(1, "Where");
    QVERIFY(near(inThe.x - areas.right, 2 * blank, 0.15));
    QVERIFY(near(where.x - exists.right, 2 * blank, 0.15));
    const PdfProbe::Word feature = probe.find(1, "feature."), caveat = probe.find(1, "Caveat");
    QVERIFY(near(feature.bottom, caveat.bottom) ? near(caveat.x - feature.right, blank, 0.15)
                                                : caveat.top > feature.top);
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
    if (start.isEmpty()) {
        QVERIFY2(firstLine.isEmpty(), qPrintable(firstLine));
    } else {
        QVERIFY2(firstLine.size() > 20 && start.startsWith(firstLine), qPrintable(firstLine));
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
        QVERIFY(r.storage.write(Storage::Root::Private, logoFile, jpeg(400, 200)));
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

void InspectionReportTest::logoFitsItsBoxWhole_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRectF>("placed");
    // The box: 80 wide from (55, 10), down to 98 so that it keeps clear of the title.
    QTest::newRow("two to one") << QSize(400, 200) << QRectF(55, 10, 80, 40);
    QTest::newRow("wide") << QSize(1600, 100) << QRectF(55, 10, 80, 5);
    QTest::newRow("tall") << QSize(100, 400) << QRectF(84, 10, 22, 88);
    QTest::newRow("small square") << QSize(40, 40) << QRectF(55, 10, 80, 80);
}

void InspectionReportTest::logoFitsItsBoxWhole() {
    QFETCH(QSize, pixels);
    QFETCH(QRectF, placed);
    Report r;
    QVERIFY(r.storage.write(Storage::Root::Private, "logo.jpg", jpeg(pixels.width(), pixels.height(), Qt::darkRed)));
    r.profile["logoFile"] = "logo.jpg";
    const PdfProbe probe = r.probe();
    const QList<PdfProbe::Placement> placements = probe.placements();
    QCOMPARE(placements.size(), 1);
    const PdfProbe::Placement logo = placements.first();
    QVERIFY2(placedAt(logo, placed), qPrintable(boxText(logo)));
    // Drawn whole: its far corner is on the page, in the logo's colour.
    const QImage page = probe.render(1, 100);
    const QColor corner =
        page.pixelColor(int((placed.right() - 0.5) / 25.4 * 100), int((placed.bottom() - 0.5) / 25.4 * 100));
    QVERIFY2(corner.red() > 100 && corner.green() < 60, qPrintable(corner.name()));
    QVERIFY(coveredAnywhere(probe).isEmpty());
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
    // The icon, 5 mm square at x 6, is centred on the capitals of its item text (1.52 mm above the
    // baseline at 12 pt): its top is at 47 - 1.52 - 2.5. Its corner pixel is the border, its inside the fill.
    const PdfProbe::Placement placed = probe.placements().first();
    QVERIFY(near(placed.x, 6) && near(placed.top, 42.98) && near(placed.bottom, 47.98));
    const QImage page = probe.render(2, 300);
    const QColor inside = page.pixelColor(int(7.2 / 25.4 * 300), int((42.98 + 1.2) / 25.4 * 300));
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
        QVERIFY(r.storage.write(Storage::Root::Private, "logo.png", "not a picture"));
        r.profile["logoFile"] = "logo.png";
    }
    r.addPhoto("1bad.jpg", badLogo ? jpeg(10, 10) : QByteArray("\xFF\xD8\xFF broken"));
    r.addComponent("Liner", {finding("Joints", ok, {}, QStringLiteral("1bad.jpg"))});
    PdfDocument pdf;
    QVERIFY(!r.draw(pdf));
    QVERIFY2(r.error.contains(badLogo ? "logo.png" : "1bad.jpg"), qPrintable(r.error));
}

void InspectionReportTest::longTextsWrapBeforeTheyShrink_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");
    const QString twoHundred =
        "Masonry chimney serving the oil furnace and the domestic water heater in the basement utility room, "
        "with a clay tile liner, a cleanout door at the base and a cast-in-place crown with a rain cap on top";
    QTest::newRow("item on one line") << "item"
                                      << "Direct Connect Sizing (<3:1 Outside, <2:1 Inside)" << 12.0 << 1 << false;
    QTest::newRow("item on two lines")
        << "item"
        << "Clearance between the smoke chamber and the combustible framing around the surround" << 12.0 << 2 << false;
    // Three lines at 9 pt are all the room above an item's baseline.
    QTest::newRow("item of 200 characters") << "item" << twoHundred << 9.0 << 3 << true;
    QTest::newRow("component on two lines") << "component"
                                            << "Main Flue (Oil Furnace, Basement)" << 20.0 << 2 << false;
    QTest::newRow("component of 200 characters") << "component" << twoHundred << 11.0 << 5 << false;
    // Ten lines of the business block fit above the lowest the attention line may go at 10 pt, not at 11.
    QTest::newRow("business name of 200 characters") << "business" << twoHundred << 10.0 << 5 << false;
    QTest::newRow("customer name of 200 characters") << "customer" << twoHundred << 11.0 << 4 << false;
}

void InspectionReportTest::longTextsWrapBeforeTheyShrink() {
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(double, size);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    Report r;
    if (where == "business")
        r.profile["BusinessName"] = text;
    if (where == "customer")
        r.record["Name"] = text;
    r.addComponent(where == "component" ? text : QString("Chimney"),
                   {finding(where == "item" ? text : QString("Crown"), ok), finding("Next", ok)});
    const PdfProbe probe = r.probe();
    const int page = where == "business" || where == "customer" ? 1 : 2;
    const double left = where == "business" ? 139.5 : 0, right = where == "customer" ? 136 : 216;
    const QStringList textWords = text.split(' ');
    QSet<int> baselines;
    QSet<int> sizes;
    QString shown;
    for (const PdfProbe::Word& w : probe.wordsOnPage(page)) {
        const bool inPlace = page == 1 ? w.top > 190 && w.top < 240 : w.bottom < 250;
        if (w.x < left || w.right > right || !inPlace ||
            !(textWords.contains(w.text) || w.text.endsWith(QChar(0x2026))))
            continue;
        baselines.insert(qRound(w.bottom * 10));
        sizes.insert(qRound(pointSize(w)));
        shown += w.text + ' ';
    }
    if (cut) {
        QVERIFY2(shown.endsWith(QString(QChar(0x2026)) + ' '), qPrintable(shown));
        shown.chop(2);
        QVERIFY2(text.startsWith(shown) && shown.size() > 100, qPrintable(shown));
    } else {
        QCOMPARE(shown.trimmed(), text);
    }
    QCOMPARE(sizes, QSet<int>{int(size)});
    QCOMPARE(baselines.size(), lines);
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
    // The finding lines keep their steps.
    QVERIFY(near(probe.find(2, "Next").baseline(12), 47 + 15));
}

void InspectionReportTest::coverLinesKeepOneSizePerBlock() {
    Report r;
    r.profile["BusinessName"] = "Acme Chimney Sweeping and Masonry Restoration";
    r.record["Name"] = "Jane Doe-Hollingsworth and Robert Hollingsworth of Brantford";
    const PdfProbe probe = r.probe();
    QSet<int> business, customer;
    for (const PdfProbe::Word& w : probe.wordsOnPage(1)) {
        if (w.top > 190 && w.top < 227)
            (w.x > 139 ? business : customer).insert(qRound(pointSize(w)));
    }
    QCOMPARE(customer, QSet<int>{11});
    QCOMPARE(business, QSet<int>{11});
    // Both names take two lines: the business block runs 5 mm further down, to 225, and the
    // attention line, the disclaimer and the credit line move down with it.
    QCOMPARE(probe.lineAt(1, 195, 11, 0.4),
             QStringLiteral("Jane Doe-Hollingsworth and Robert Hollingsworth of Acme Chimney Sweeping and Masonry"));
    QCOMPARE(probe.lineAt(1, 200, 11, 0.4), QStringLiteral("Brantford Restoration"));
    QCOMPARE(probe.lineAt(1, 205, 11, 0.4), QStringLiteral("12 Ember Lane 1 Flue Rd"));
    QCOMPARE(probe.lineAt(1, 220, 11, 0.4), QStringLiteral("jane@example.com pat@acme.example"));
    QCOMPARE(probe.lineAt(1, 225, 11, 0.4), QStringLiteral("Inspected By: Pat Sweep"));
    const PdfProbe::Word attention = probe.find(1, "ATTENTION:");
    QVERIFY(near(attention.x, 12) && near(attention.baseline(10), 232));
    QVERIFY(probe.find(1, "This").top > 235);
    QVERIFY(probe.lineAt(1, cellBaseline(256, 5, 10), 10).contains("Flumora"));
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
}

void InspectionReportTest::notes_data() {
    QTest::addColumn<int>("words");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("pushes");
    QTest::newRow("ten lines") << 66 << 10.0 << false;
    QTest::newRow("within ten lines at 9 pt") << 72 << 9.0 << false;
    QTest::newRow("longer") << 120 << 10.0 << true;
}

void InspectionReportTest::notes() {
    QFETCH(int, words);
    QFETCH(double, size);
    QFETCH(bool, pushes);
    Report r;
    QStringList note;
    for (int i = 0; i < words; ++i)
        note.append(QStringLiteral("w%1ord").arg(i));
    r.addComponent("Stove", {finding("Door gasket", problem, note.join(' ')), finding("Next", ok)});
    const PdfProbe probe = r.probe();
    QSet<int> baselines;
    for (const PdfProbe::Word& w : probe.wordsOnPage(2)) {
        if (w.text.startsWith('w') || w.text == "Inspector" || w.text == "Note:") {
            QCOMPARE(qRound(pointSize(w)), int(size));
            QVERIFY2(w.right < 105 && w.x > 15, qPrintable(w.text));
            baselines.insert(qRound(w.bottom * 10));
        }
    }
    QVERIFY(probe.layoutText(2).simplified().contains(note.join(' ')));
    // The band under a finding is 40 mm; a longer note lengthens it by its own lines.
    const double band = pushes ? baselines.size() * 0.4 * size : 40;
    QVERIFY(pushes ? baselines.size() > 10 : baselines.size() * 0.4 * size <= 40);
    QVERIFY(near(probe.find(2, "Next").baseline(12), 47 + 7 + band + 15));
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
}

// The words of a note ("n0", "n1", ...) as a reader meets them, page after page.
QString noteWords(const PdfProbe& probe) {
    QList<PdfProbe::Word> words;
    for (const PdfProbe::Word& w : probe.words()) {
        if (w.text.size() > 1 && w.text[0] == 'n' && w.text[1].isDigit())
            words.append(w);
    }
    std::stable_sort(words.begin(), words.end(), [](const PdfProbe::Word& a, const PdfProbe::Word& b) {
        return std::tuple(a.page, qRound(a.bottom * 10), a.x) < std::tuple(b.page, qRound(b.bottom * 10), b.x);
    });
    QStringList texts;
    for (const PdfProbe::Word& w : words)
        texts.append(w.text);
    return texts.join(' ');
}

void InspectionReportTest::noteLongerThanAPageRunsOn() {
    Report r;
    QStringList note;
    for (int i = 0; i < 2000; ++i)
        note.append(QStringLiteral("n%1").arg(i));
    r.addPhoto("3shot.jpg", jpeg(80, 60));
    r.addComponent("Stove", {finding("First", ok), finding("Door gasket", problem, note.join(' '), "3shot.jpg"),
                             finding("Next", ok)});
    const PdfProbe probe = r.probe();
    QVERIFY(probe.isValid());
    // The note starts under its finding on page 2, where its first 40 mm fit, with the thumbnail
    // beside it, and runs on onto continuation pages at 35 mm, down to 250.
    QVERIFY(near(probe.find(2, "Inspector").baseline(10), cellBaseline(47 + 15 + 7, 4, 10)));
    QCOMPARE(probe.find(2, "Picture:").page, 2);
    QCOMPARE(noteWords(probe), note.join(' '));
    // Then the one photo page.
    const int lastNotePage = probe.pages() - 1;
    QVERIFY(lastNotePage > 4);
    for (int page = 3; page <= lastNotePage; ++page) {
        QCOMPARE(probe.find(page, "(Cont.)").page, page);
        QVERIFY(near(probe.find(page, "Stove").baseline(20), 20));
        double lowest = 0;
        for (const PdfProbe::Word& w : probe.wordsOnPage(page)) {
            if (!w.text.startsWith('n'))
                continue;
            lowest = qMax(lowest, w.bottom);
            QVERIFY(w.top > 35 && w.bottom < 250);
        }
        QVERIFY(page == lastNotePage || lowest > 245);
    }
    // The next finding follows the note's last line on the page it ends on.
    const PdfProbe::Word last = probe.find(lastNotePage, "n1999");
    QCOMPARE(last.page, lastNotePage);
    const double lineBelow = last.baseline(10) - cellBaseline(0, 4, 10) + 4;
    QVERIFY(near(probe.find(last.page, "Next").baseline(12), lineBelow + 15));
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
}

void InspectionReportTest::hugeTextsStillGiveAReport() {
    Report r;
    QString huge, note;
    for (int i = 0; huge.size() < 100000; ++i) {
        huge += QStringLiteral("w%1ord ").arg(i);
        note += QStringLiteral("n%1 ").arg(i);
    }
    huge = huge.trimmed();
    note = note.trimmed();
    r.record["Address"] = huge;
    r.record["Name"] = huge;
    r.profile["BusinessName"] = huge;
    r.profile["Contact"] = huge;
    // A file name holds at most 255 bytes.
    const QString longPhoto = QString(huge).remove(' ').left(240) + ".jpg";
    r.addPhoto("3shot.jpg", jpeg(80, 60));
    r.addPhoto(longPhoto, jpeg(60, 80));
    r.addComponent(huge, {finding(huge, ok, note, "3shot.jpg"), finding("Next", ok, {}, longPhoto)});
    PdfDocument pdf;
    QVERIFY(r.draw(pdf));
    const PdfProbe probe = PdfProbe::fromBytes(pdf.save());
    QVERIFY(probe.isValid());
    // The note is there whole; what has no more room ends in an ellipsis.
    QCOMPARE(noteWords(probe), note);
    QVERIFY(probe.lineAt(1, 5, 10).endsWith(QChar(0x2026)));
    QVERIFY(probe.lineAt(probe.pages(), 270, 12, 3).endsWith(QChar(0x2026)));
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
}

void InspectionReportTest::photoNamesOutsideTheFolderAreNotRead_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("file");
    QTest::newRow("two folders up") << "../../x.jpg"
                                    << "x.jpg";
    QTest::newRow("another inspection") << "../999/x.jpg"
                                        << "Inspections/999/x.jpg";
    QTest::newRow("a folder inside") << "sub/x.jpg"
                                     << "Inspections/7/sub/x.jpg";
    QTest::newRow("backslash") << "..\\x.jpg"
                               << "Inspections/7/..\\x.jpg";
}

void InspectionReportTest::photoNamesOutsideTheFolderAreNotRead() {
    QFETCH(QString, image);
    QFETCH(QString, file);
    Report r;
    QVERIFY(r.storage.write(Storage::Root::Shared, file, jpeg(80, 60)));
    r.addPhoto("1other.jpg", jpeg(80, 60));
    QVERIFY(QFileInfo(r.storage.path(Storage::Root::Shared, "Inspections/7/" + image)).isFile());
    r.addComponent("Liner", {finding("Joints", ok, {}, image), finding("Next", ok)});
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), 2);
    QCOMPARE(probe.find(2, "Picture:").page, 0);
    QCOMPARE(probe.pictures().size(), 2);
    QVERIFY(near(probe.find(2, "Next").baseline(12), 47 + 15));
}

void InspectionReportTest::photoPagesKeepClearOfTheHeader_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRectF>("placed");
    // Inside 10 mm side margins, from 15 (clear of the header) down to 262 (clear of the caption).
    QTest::newRow("portrait") << QSize(600, 800) << QRectF(15.35, 15, 185.2, 247);
    QTest::newRow("landscape") << QSize(800, 600) << QRectF(10, 65.04, 195.9, 146.93);
}

void InspectionReportTest::photoPagesKeepClearOfTheHeader() {
    QFETCH(QSize, pixels);
    QFETCH(QRectF, placed);
    Report r;
    r.addPhoto("1p.jpg", jpeg(pixels.width(), pixels.height()));
    r.addComponent("Cap", {finding("Screen", ok, {}, "1p.jpg")});
    const PdfProbe probe = r.probe();
    QCOMPARE(probe.pages(), 3);
    const PdfProbe::Placement photo = probe.placements().last();
    QCOMPARE(photo.page, 3);
    QVERIFY2(placedAt(photo, placed), qPrintable(boxText(photo)));
    QVERIFY(photo.top - probe.find(3, "Page").bottom > 9);
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
}

void InspectionReportTest::sixteenComponentsWithLongTextsAndSixtyPhotos() {
    Report r;
    r.profile["BusinessName"] = QString("Acme Chimney Sweeping, Relining and Masonry Restoration ").repeated(4);
    r.profile["Contact"] = "Patricia Sweep-Hollingsworth, CSIA Certified Chimney Sweep";
    QVERIFY(r.storage.write(Storage::Root::Private, "logo.jpg", jpeg(1600, 300, Qt::darkRed)));
    r.profile["logoFile"] = "logo.jpg";
    const QList<QSize> shapes{{800, 600}, {600, 800}, {300, 900}, {1200, 300}};
    const QStringList results{ok, problem, unknown, na};
    QStringList notes;
    int photos = 0;
    for (int c = 0; c < 16; ++c) {
        const QString name = c % 4 == 0 ? QString("Main Flue (Oil Furnace, Basement) %1").arg(c)
                             : c % 4 == 1
                                 ? QString("Kitchen wood stove insert with a stainless liner %1 ").arg(c).repeated(4)
                                 : QStringLiteral("Part %1").arg(c);
        QList<Record> list;
        for (int f = 0; f < 5; ++f) {
            const int n = c * 5 + f;
            const QString item = f % 2 ? QString("Clearance between the smoke chamber and the framing %1").arg(n)
                                       : QString("Item %1").arg(n);
            const QString note =
                n % 3 == 0 ? QString()
                : n % 7 == 0
                    ? QString("Open mortar joints on the north face, repoint. ").repeated(30) + QString("end%1").arg(n)
                    : QString("Crown cracked at the flue tile; seal it. end%1").arg(n);
            if (!note.isEmpty())
                notes.append(note);
            QVariant image;
            if (photos < 60 && n % 4 != 3) {
                image = QStringLiteral("%1photo.jpg").arg(n);
                const QSize shape = shapes[n % 4];
                r.addPhoto(image.toString(), jpeg(shape.width(), shape.height(), QColor(n * 3, 90, 200 - n)));
                ++photos;
            }
            list.append(finding(item, results[n % 4], note, image));
        }
        r.addComponent(name, list);
    }
    QCOMPARE(photos, 60);
    const PdfProbe probe = r.probe();
    QVERIFY(probe.isValid());
    const QString text = probe.layoutText().simplified();
    for (const QString& note : notes)
        QVERIFY2(text.contains(note.simplified()), qPrintable(note.right(10)));
    QCOMPARE(probe.placements().size(), 1 + 80 + 60 + 60);
    QVERIFY2(coveredAnywhere(probe).isEmpty(), qPrintable(coveredAnywhere(probe)));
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
