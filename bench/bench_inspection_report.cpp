// Drawing and saving an inspection report against the floor of the same run: reading every
// picture byte the report reads (each icon once per finding, each photo for its thumbnail and
// its page) with QFile and writing the same pictures into a PDF with bare libharu calls.
// Usage: bench_inspection_report [findings...] (300 when none given: 16 components, 300 findings,
// 60 photos). A size of n findings has min(16, n) components and n / 5 photos. Per size it prints
//   RESULT pdf_report <n> app_ms=<t> floor_ms=<t> ratio=<r> goal=1.3 met|missed
//   RESULT pdf_report_file <n> app_bytes=<b> floor_bytes=<b> ratio=<r> goal=1.1 met|missed
// where the file's floor is the bytes of the distinct pictures.
#include "app/Flumora.h"
#include "core/reports/InspectionReport.h"
#include "platform/pdf/PdfDocument.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <hpdf.h>

namespace {

// Rounds per size; main() keeps the fastest of them for each side, not the median.
constexpr int runs = 5;

// Capping the components at the number of findings leaves none of them empty: 8 findings give 8
// components. The photo count rounds down, so 4 findings have no photo and 12 have 2.
struct Size {
    int findings;
    int components() const { return qMin(16, findings); }
    int photos() const { return findings / 5; }
};

QByteArray photo(int index) {
    // A reduced photo as the finding editor stores it: 800 x 600 JPEG with texture.
    QImage image(800, 600, QImage::Format_RGB32);
    // A seed taken from the index makes the picture repeatable from run to run, while different
    // indexes give different textures.
    QRandomGenerator random(quint32(index + 1));
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(90 + index, 70, 50));
    for (int i = 0; i < 400; ++i)
        painter.fillRect(random.bounded(800), random.bounded(600), 8 + random.bounded(40), 8 + random.bounded(30),
                         QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
    // The painter is ended before the image is encoded, so that nothing is still drawing on it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// `findings` is keyed by PartName, the same text the component records carry, and photo p in
// `photoNames` belongs to finding 5 * p.
struct Inputs {
    QList<Record> components;
    QMap<QString, QList<Record>> findings;
    QStringList photoNames;
};

// Photos are written before the findings are built, because the findings look up their names.
// Nothing here is timed.
Inputs makeInputs(const Storage& storage, Size size) {
    static const QStringList results{"Inspected: No Apparent Problem", "Problem Apparent / Not Satisfactory",
                                     "Unable To Determine", "N/A"};
    const int components = size.components();
    Inputs in;
    // Numbers are padded to two digits, as in "Component 03", so that sorting by text gives the
    // same order as sorting by number.
    for (int c = 0; c < components; ++c)
        in.components.append({{"PartName", QStringLiteral("Component %1").arg(c, 2, 10, QLatin1Char('0'))},
                              {"PartType", "Masonry Chimney"}});
    for (int p = 0; p < size.photos(); ++p) {
        // The last number keeps names unique when the first one wraps around at 1000: photo 3 is
        // "21photo3.jpg".
        const QString name = QStringLiteral("%1photo%2.jpg").arg(p * 7 % 1000).arg(p);
        if (!storage.write(Storage::Root::Shared, "Inspections/1/" + name, photo(p)))
            qFatal("a photo could not be stored");
        in.photoNames.append(name);
    }
    for (int f = 0; f < size.findings; ++f) {
        // Findings are dealt out in turn: with 16 components, findings 1 and 17 both land in
        // "Component 01".
        const QString component = in.components[f % components].value("PartName").toString();
        // The second test matters when the count is no multiple of 5. With 12 findings there are 2
        // photos, so finding 10 would ask for index 2 and goes without instead.
        const bool withPhoto = f % 5 == 0 && f / 5 < in.photoNames.size();
        in.findings[component].append(
            {{"PartDetail", QStringLiteral("Checklist item %1").arg(f)},
             {"Result", results[f % 4]},
             {"UserNote", f % 3 == 0 ? QStringLiteral("Mortar joints open on the north face; repoint.") : QString("")},
             {"image", withPhoto ? QVariant(in.photoNames[f / 5]) : QVariant()}});
    }
    return in;
}

// The time of one report, or a negative time when the report failed.
double reportRun(const Storage& storage, const Inputs& in, qint64* fileSize) {
    const Record record{{"ID", 1},
                        {"Name", "Bench"},
                        {"Address", "1 Main"},
                        {"City", "Town"},
                        {"State", "ST"},
                        {"Zip", "00000"},
                        {"LevelOfInspection", "Level 2"},
                        {"Montha", "1"},
                        {"Daya", "2"},
                        {"Yeara", "2027"}};
    const Record profile{{"BusinessName", "Bench Sweeps"}, {"Contact", "Pat"}, {"logoFile", ""}};
    // The clock starts after the records are made and covers creating the document, drawing it and
    // turning it into bytes.
    QElapsedTimer timer;
    timer.start();
    PdfDocument pdf;
    InspectionReport report(storage, record, profile);
    // Findings are fetched through a callback by component name; a name that is not in the map
    // gives an empty list. On failure `fileSize` keeps its earlier value.
    if (!report.draw(pdf, in.components, [&in](const QString& name) { return in.findings.value(name); }))
        return -1;
    const QByteArray bytes = pdf.save();
    *fileSize = bytes.size();
    return timer.nsecsElapsed() / 1e6;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Does the report's reading and embedding without its layout or text. The icons stand in the same
// order as the result texts in makeInputs(), so finding f reads the icon for its own result in
// both.
double floorRun(const QString& installRoot, const QString& shared, const Inputs& in, int findings, qint64* imageBytes) {
    static const char* icons[] = {"inscheck.jpg", "insflag.jpg", "question.jpg", "na.jpg"};
    QElapsedTimer timer;
    timer.start();
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Page page = HPDF_AddPage(doc);
    QMap<QString, HPDF_Image> loaded;
    qint64 distinct = 0;
    // The file is read on every call but embedded only on the first. With 300 findings and 60
    // photos that makes 420 reads, 300 for icons and 120 for photos, yet only 64 embedded images,
    // whose sizes add up in `distinct`.
    auto place = [&](const QString& path) {
        const QByteArray bytes = readFile(path);
        HPDF_Image image = loaded.value(path);
        if (!image) {
            image = HPDF_LoadJpegImageFromMem(doc, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()),
                                              HPDF_UINT(bytes.size()));
            loaded.insert(path, image);
            distinct += bytes.size();
        }
        HPDF_Page_DrawImage(page, image, 10, 10, 20, 20);
    };
    for (int f = 0; f < findings; ++f)
        place(installRoot + QStringLiteral("/assets/pdfExportIcons/") + icons[f % 4]);
    // The first pass draws the photos on the page that holds the icons, as thumbnails; the second
    // gives each its own page. `place` captures `page` by reference, so it draws on the new one.
    // Sixty photos make 61 pages.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& name : in.photoNames) {
            if (pass == 1)
                page = HPDF_AddPage(doc);
            place(shared + QStringLiteral("/Inspections/1/") + name);
        }
    }
    HPDF_SaveToStream(doc);
    QByteArray out;
    HPDF_BYTE buffer[65536];
    for (;;) {
        // `size` is the buffer's capacity going in and the number of bytes read coming out, so it
        // must be set again on every turn.
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(doc, buffer, &size);
        // Appending comes before the status test because the last, partly filled piece arrives
        // together with the end-of-stream status. A document of 150,000 bytes comes as 65,536,
        // 65,536 and 18,928.
        out.append(reinterpret_cast<const char*>(buffer), int(size));
        if (status != HPDF_OK)
            break;
    }
    // Freeing the document frees its images as well, so the handles in `loaded` must not be used
    // after this.
    HPDF_Free(doc);
    *imageBytes = distinct;
    return timer.nsecsElapsed() / 1e6;
}

const char* verdict(double ratio, double goal) {
    return ratio <= goal ? "met" : "missed";
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<Size> sizes;
    // Text that is no number converts to 0, and qMax lifts that and any negative value to 1, so an
    // odd argument runs the smallest size instead of stopping the program.
    for (int i = 1; i < argc; ++i)
        sizes.append(Size{qMax(1, QByteArray(argv[i]).toInt())});
    if (sizes.isEmpty())
        sizes.append(Size{300});
    const QString installRoot = Flumora::rootsFrom({}).install;
    // Each size has its own temporary folder, so no photos from one size are present in the next.
    for (const Size size : sizes) {
        QTemporaryDir dir;
        const Storage storage(installRoot, dir.filePath("private"), dir.filePath("shared"));
        const Inputs in = makeInputs(storage, size);
        qint64 fileSize = 0, imageBytes = 0;
        // Starting values far above any real time, so that the first round replaces them.
        double report = 1e18, floor = 1e18;
        // The floor and the report take turns within each round, so a slow spell of the machine
        // tends to touch both. The inputs stay the same, and the two byte counts are simply
        // overwritten.
        for (int i = 0; i < runs; ++i) {
            floor = std::min(floor, floorRun(installRoot, dir.filePath("shared"), in, size.findings, &imageBytes));
            const double time = reportRun(storage, in, &fileSize);
            // A negative time is reportRun()'s sign of failure. It has to be caught before the
            // minimum is taken, or it would win as the fastest run.
            if (time < 0) {
                std::fprintf(stderr, "the report could not be drawn: are the result icons in %s?\n",
                             qPrintable(installRoot));
                return 1;
            }
            report = std::min(report, time);
        }
        // One operand is converted to double so that the division keeps its fraction: 2,200,000
        // bytes over 2,000,000 gives 1.1, not 1.
        const double ratio = report / floor, fileRatio = double(fileSize) / imageBytes;
        std::printf("RESULT pdf_report %d app_ms=%.1f floor_ms=%.1f ratio=%.2f goal=1.3 %s\n", size.findings, report,
                    floor, ratio, verdict(ratio, 1.3));
        std::printf("RESULT pdf_report_file %d app_bytes=%lld floor_bytes=%lld ratio=%.3f goal=1.1 %s\n", size.findings,
                    (long long)fileSize, (long long)imageBytes, fileRatio, verdict(fileRatio, 1.1));
    }
    return 0;
}
