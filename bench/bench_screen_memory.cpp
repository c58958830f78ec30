// Peak resident memory while every screen class is opened in turn (pushed without a data object,
// shown, then left), against the peak of the Qt Widgets hello-world that the cold-start benchmark
// starts. The goal is a peak under 80 MB, printed as the ratio to the hello-world that it allows.
//
//     bench_screen_memory [size...]     the work is the same at every size: every screen once per line
#include "BenchSupport.h"
#include "all_screens.h"
#include "support/Fixture.h"

#include <QApplication>
#include <memory>
#include <type_traits>

namespace {
const double goalMb = 80;

std::unique_ptr<Fixture> fixture;

template <class T> void open() {
    if constexpr (std::is_base_of_v<View, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if (!fixture || fixture->navigator().hasQuit()) {
            fixture.reset();
            fixture = std::make_unique<Fixture>(Fixture::Options{false, {}});
            fixture->start();
        }
        fixture->navigator().push<T>();
        Fixture::settle();
        for (int i = 0; i < 10 && fixture->depth() > 1 && !fixture->navigator().hasQuit(); ++i) {
            fixture->navigator().pop();
            Fixture::settle();
        }
    }
}

#define SMOKE_SCREEN(name) open<name>();

void openEveryScreen() {
    ALL_SCREENS
}
} // namespace

int main(int argc, char** argv) {
    const QList<int> sizes = Bench::sizes(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    const Bench::Run hello = Bench::runChild({QStringLiteral(HELLO_WIDGETS_EXECUTABLE)});
    if (!hello.ok) {
        std::fprintf(stderr, "bench_screen_memory: the hello-world did not start and quit cleanly\n");
        return 1;
    }
    const double helloMb = double(hello.peakKb) / 1024.0;
    for (const int size : sizes) {
        const double ms = Bench::milliseconds(openEveryScreen);
        Bench::resultOf("screen_memory_peak", size, "mb", Bench::peakMb(), helloMb, goalMb / helloMb);
        std::printf("every screen opened in %.0f ms\n", ms);
    }
    fixture.reset();
    return 0;
}
