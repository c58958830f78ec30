// Cold start of the real executable to its drawn main menu (FLUMORA_QUIT_AT_MENU: no splash
// wait, quit once the menu has been drawn), against a Qt Widgets hello-world started and ended
// the same way: wall time and peak resident memory, each a child process on empty roots.
//
//     bench_cold_start [size...]     the work is the same at every size: five starts per line
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
const int runs = 5;

struct Medians {
    double ms = 0;
    double peakMb = 0;
};

Medians startMedians(const QString& program) {
    QList<double> times;
    QList<double> peaks;
    for (int i = 0; i < runs; ++i) {
        const Bench::Run run = Bench::runChild({program});
        if (!run.ok) {
            std::fprintf(stderr, "bench_cold_start: %s did not start and quit cleanly\n", qPrintable(program));
            std::exit(1);
        }
        times << run.ms;
        peaks << double(run.peakKb) / 1024.0;
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times.at(runs / 2), peaks.at(runs / 2)};
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QList<int> sizes = Bench::sizes(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir roots;
    qputenv("FLUMORA_PRIVATE_ROOT", roots.filePath("private").toLocal8Bit());
    qputenv("FLUMORA_SHARED_ROOT", roots.filePath("shared").toLocal8Bit());
    qputenv("FLUMORA_QUIT_AT_MENU", "1");
    for (const int size : sizes) {
        const Medians hello = startMedians(QStringLiteral(HELLO_WIDGETS_EXECUTABLE));
        const Medians flumora = startMedians(QStringLiteral(FLUMORA_EXECUTABLE));
        Bench::result("cold_start", size, flumora.ms, hello.ms, 1.5);
        Bench::resultOf("cold_start_memory", size, "mb", flumora.peakMb, hello.peakMb, 1.3);
    }
    return 0;
}
