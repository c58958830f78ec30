// Pushing and popping screens: the cost of a real menu screen against the floor of a bare view,
// measured in one run so that the ratio does not depend on how busy the machine is.
#include "support/Fixture.h"
#include "ui/shell/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

template <class V> static double microsecondsPerRoundTrip(Fixture& f, int rounds) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        f.navigator().push<V>();
        f.navigator().pop();
        Fixture::settle();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / rounds;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture f(Fixture::Options{false, {}});
    f.start();
    const int rounds = 300;
    microsecondsPerRoundTrip<View>(f, 20);
    const double floor = microsecondsPerRoundTrip<View>(f, rounds);
    const double forms = microsecondsPerRoundTrip<Forms>(f, rounds);
    std::printf("push+pop bare view: %.1f us (floor)\n", floor);
    std::printf("push+pop Forms: %.1f us, ratio %.2f\n", forms, forms / floor);
    return 0;
}
