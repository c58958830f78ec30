// Pushing and popping screens: the cost of a real menu screen against the floor of a bare view,
// measured in one run so that the ratio does not depend on how busy the machine is.
//
//     bench_navigation [size...]     sizes: round trips (default 100)
#include "BenchSupport.h"
#include "support/Fixture.h"
#include "ui/shell/Forms.h"

#include <QApplication>

template <class V> static double roundTrips(Fixture& f, int rounds) {
    return Bench::milliseconds([&] {
        for (int i = 0; i < rounds; ++i) {
            f.navigator().push<V>();
            f.navigator().pop();
            Fixture::settle();
        }
    });
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    Fixture f(Fixture::Options{false, {}});
    f.start();
    roundTrips<View>(f, 20);
    roundTrips<Forms>(f, 20);
    for (const int rounds : Bench::sizes(argc, argv)) {
        const double floor = roundTrips<View>(f, rounds);
        const double forms = roundTrips<Forms>(f, rounds);
        Bench::result("navigation_push_pop_forms", rounds, forms, floor, 1.5);
    }
    return 0;
}
