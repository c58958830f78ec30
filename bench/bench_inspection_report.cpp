// Drawing and saving a large inspection report (16 components, 300 findings, 60 photos) against
// the floor of the same run: reading every picture byte the report reads and writing the same
// pictures into a PDF with bare libharu calls. Prints the time ratio and the file size as a
// ratio to the bytes of the distinct pictures.
#include "core/reports/InspectionReport.h"
#include "platform/pdf/PdfDocument.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <hpdf.h>

namespace {

constexpr int components = 16;
constexpr int findings = 300;
constexpr int photos = 60;
constexpr int runs = 5;

QByteArray photo(int index) {
    // A reduced photo as the finding editor stores it: 800 x 600 JPEG with texture.
    QImage image(800, 600, QImage::Format_RGB32);
    QRandomGenerator random(quint32(index + 1));
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(90 + index, 70, 50));
    for (int i = 0; i < 400; ++i)
        painter.fillRect(random.bounded(800), random.bounded(600), 8 + random.bounded(40), 8 + random.bounded(30),
                         QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

struct Inputs {
    QList<Record> components;
    QMap<QString, QList<Record>> findings;
    QStringList photoNames;
};

Inputs makeInputs(const Storage& storage) {
    static const QStringList results{"Inspected: No Apparent Problem", "Problem Apparent / Not Satisfactory",
                                     "Unable To Determine", "N/A"};
    Inputs in;
    for (int c = 0; c < components; ++c)
        in.components.append({{"PartName", QStringLiteral("Component %1").arg(c, 2, 10, QLatin1Char('0'))},
                              {"PartType", "Masonry Chimney"}});
    for (int p = 0; p < photos; ++p) {
        const QString name = QStringLiteral("%1photo%2.jpg").arg(p * 7 % 1000).arg(p);
        if (!storage.write(Storage::Root::Shared, "Inspections/1/" + name, photo(p)))
            qFatal("a photo could not be stored");
        in.photoNames.append(name);
    }
    for (int f = 0; f < findings; ++f) {
        const QString component = in.components[f % components].value("PartName").toString();
        const bool withPhoto = f % 5 == 0;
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
    QElapsedTimer timer;
    timer.start();
    PdfDocument pdf;
    InspectionReport report(storage, record, profile);
    if (!report.draw(pdf, in.components, [&in](const QString& name) { return in.findings.value(name); }))
        return -1;
    const QByteArray bytes = pdf.save();
    *fileSize = bytes.size();
    return timer.nsecsElapsed() / 1e6;
}

double floorRun(const Storage& storage, const Inputs& in, qint64* imageBytes) {
    static const char* icons[] = {"inscheck.jpg", "insflag.jpg", "question.jpg", "na.jpg"};
    QElapsedTimer timer;
    timer.start();
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_Page page = HPDF_AddPage(doc);
    QMap<QString, HPDF_Image> loaded;
    qint64 distinct = 0;
    auto place = [&](Storage::Root root, const QString& path) {
        const QByteArray bytes = storage.read(root, path);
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
        place(Storage::Root::Install, QStringLiteral("assets/pdfExportIcons/") + icons[f % 4]);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& name : in.photoNames) {
            if (pass == 1)
                page = HPDF_AddPage(doc);
            place(Storage::Root::Shared, "Inspections/1/" + name);
        }
    }
    HPDF_SaveToStream(doc);
    QByteArray out;
    HPDF_BYTE buffer[65536];
    for (;;) {
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(doc, buffer, &size);
        out.append(reinterpret_cast<const char*>(buffer), int(size));
        if (status != HPDF_OK)
            break;
    }
    HPDF_Free(doc);
    *imageBytes = distinct;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const Storage storage(QString::fromUtf8(FLUMORA_BUILD_INSTALL_ROOT), dir.filePath("private"),
                          dir.filePath("shared"));
    const Inputs in = makeInputs(storage);
    qint64 fileSize = 0, imageBytes = 0;
    double report = 1e18, floor = 1e18;
    for (int i = 0; i < runs; ++i) {
        floor = std::min(floor, floorRun(storage, in, &imageBytes));
        const double time = reportRun(storage, in, &fileSize);
        if (time < 0) {
            std::fprintf(stderr, "the report could not be drawn (are the result icons built?)\n");
            return 1;
        }
        report = std::min(report, time);
    }
    std::printf("floor (read pictures, bare libharu): %.1f ms\n", floor);
    std::printf("report of %d components, %d findings, %d photos: %.1f ms, ratio %.2f (aim <= 1.5)\n", components,
                findings, photos, report, report / floor);
    std::printf("file %lld bytes, distinct pictures %lld bytes, ratio %.3f (aim <= 1.1)\n", (long long)fileSize,
                (long long)imageBytes, double(fileSize) / imageBytes);
    return 0;
}
