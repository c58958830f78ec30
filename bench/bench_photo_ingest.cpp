// Photo ingest: a 12-megapixel JPEG to its stored quarter-size copy at quality 90, time and peak
// memory, against libjpeg-turbo's own `djpeg -scale 1/4 | cjpeg -quality 90` on the same file in
// the same run. Each side runs as a child process, so that its peak memory is its own.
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
struct Run {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs argv as a child process and reports its wall time and peak resident memory.
Run runChild(const QStringList& arguments) {
    QList<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {double(timer.nsecsElapsed()) / 1e6, usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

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
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--idle")
        return 0;
    if (argc == 4 && QByteArray(argv[1]) == "--ingest")
        return ingest(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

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
            std::printf("a run failed (is libjpeg-turbo-progs installed?)\n");
            return 1;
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

    std::printf("djpeg -scale 1/4 | cjpeg -quality 90: %.0f ms, peak %ld KiB (floor)\n", reference.ms,
                reference.peakKb);
    std::printf("photo ingest: %.0f ms, peak %ld KiB; time ratio %.2f, memory ratio %.2f (aim: at most 1.3)\n", ours.ms,
                ours.peakKb, ours.ms / reference.ms, double(ours.peakKb) / double(reference.peakKb));
    // The app's process carries the Qt libraries; without their start-up the ingest itself compares so:
    std::printf("start-up of the process alone: %.0f ms, peak %ld KiB; ingest without it: time ratio %.2f, "
                "memory ratio %.2f\n",
                idle.ms, idle.peakKb, (ours.ms - idle.ms) / reference.ms,
                double(ours.peakKb - idle.peakKb) / double(reference.peakKb));
    std::printf("ingest in a running app: %.0f ms, time ratio %.2f\n", warmMs, warmMs / reference.ms);
    return 0;
}
