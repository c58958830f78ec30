// Photo ingest: a 12-megapixel JPEG to its stored quarter-size copy at quality 90, time and peak
// memory, against libjpeg-turbo's own `djpeg -scale 1/4 | cjpeg -quality 90` on the same file in
// the same run. Each side runs as a child process, so that its peak memory is its own.
//
//     bench_photo_ingest [size...]     the work is the same at every size: five ingests per line
#include "BenchSupport.h"
#include "core/inspections/PhotoStore.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Bench::Run;
using Bench::runChild;

void writeSource(const QString& path) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(0xB2, 0x3A, 0x1E));
    gradient.setColorAt(1, QColor(0x26, 0x32, 0x38));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(0xF5, 0xF3, 0xEF));
    for (int i = 0; i < 400; ++i)
        painter.drawLine(i * 10, 0, 4000 - i * 7, 3000);
    painter.end();
    picture.save(path, "JPEG", 92);
}

// The child side of our own ingest: stores the quarter-size copy of argv[2] under argv[3].
int ingest(const QString& source, const QString& root) {
    const Storage storage(root, root, root);
    return PhotoStore(storage).storeScaledCopy(source, 0, 1, QStringLiteral("417photo.jpg")) ? 0 : 1;
}

bool measure(int size) {
    QTemporaryDir dir;
    const QString source = dir.filePath("photo.jpg");
    writeSource(source);
    const QString self = QCoreApplication::applicationFilePath();
    const QString pipeline =
        QStringLiteral("djpeg -scale 1/4 '%1' | cjpeg -quality 90 > '%2'").arg(source, dir.filePath("reference.jpg"));
    Run ours;
    Run reference;
    Run idle;
    const int rounds = 5;
    for (int i = 0; i < rounds; ++i) {
        const Run o = runChild({self, "--ingest", source, dir.path()});
        const Run r = runChild({"sh", "-c", pipeline});
        const Run s = runChild({self, "--idle"});
        idle.ms += s.ms / rounds;
        idle.peakKb = std::max(idle.peakKb, s.peakKb);
        if (!o.ok || !r.ok) {
            std::fprintf(stderr, "bench_photo_ingest: a run failed (is libjpeg-turbo-progs installed?)\n");
            return false;
        }
        ours.ms += o.ms / rounds;
        reference.ms += r.ms / rounds;
        ours.peakKb = std::max(ours.peakKb, o.peakKb);
        reference.peakKb = std::max(reference.peakKb, r.peakKb);
    }
    // Once the process runs, an ingest costs this much (the image plugins are loaded by the first).
    ingest(source, dir.path());
    QElapsedTimer warm;
    warm.start();
    for (int i = 0; i < rounds; ++i)
        ingest(source, dir.path());
    const double warmMs = double(warm.nsecsElapsed()) / 1e6 / rounds;

    Bench::result("photo_ingest", size, ours.ms, reference.ms, 1.3);
    Bench::resultOf("photo_ingest_memory", size, "mb", double(ours.peakKb) / 1024.0, double(reference.peakKb) / 1024.0,
                    1.3);
    // The app's process carries the Qt libraries; without their start-up the ingest itself compares so:
    Bench::result("photo_ingest_without_startup", size, ours.ms - idle.ms, reference.ms, 1.3);
    Bench::result("photo_ingest_in_running_app", size, warmMs, reference.ms, 1.3);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--idle")
        return 0;
    if (argc == 4 && QByteArray(argv[1]) == "--ingest")
        return ingest(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    for (const int size : Bench::sizes(argc, argv))
        if (!measure(size))
            return 1;
    return 0;
}
