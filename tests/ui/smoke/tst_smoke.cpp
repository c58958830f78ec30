#include "all_screens.h"
#include "support/Fixture.h"

#include <type_traits>

// Opens every screen class with no data object, shows it, and leaves it again: no screen may
// crash on a push without data, and every screen has a title.
class Smoke : public QObject {
    Q_OBJECT
private slots:
    void everyScreenOpensAndCloses_data();
    void everyScreenOpensAndCloses();

private:
    template <class T> static void open(Fixture& f) {
        if constexpr (std::is_base_of_v<View, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            f.navigator().push<T>();
    }
};

#define SMOKE_SCREEN(name) QTest::newRow(#name) << std::function<void(Fixture&)>(&Smoke::open<name>);

void Smoke::everyScreenOpensAndCloses_data() {
    QTest::addColumn<std::function<void(Fixture&)>>("open");
    ALL_SCREENS
}

void Smoke::everyScreenOpensAndCloses() {
    QFETCH(std::function<void(Fixture&)>, open);
    Fixture f;
    f.start();
    open(f);
    Fixture::settle(50);
    // Screens whose bar shows no title on purpose.
    static const QStringList untitled{"FlueDetails", "Fireplace", "JobSheetView"};
    if (f.depth() > 1 && f.current() && !untitled.contains(f.currentClass()))
        QVERIFY2(!f.title().isEmpty(), qPrintable(f.currentClass()));
    for (int i = 0; i < 10 && f.depth() > 1 && !f.navigator().hasQuit(); ++i) {
        f.navigator().pop();
        Fixture::settle();
    }
    QVERIFY(f.navigator().hasQuit() || f.currentClass() == QStringLiteral("FlumoraMainView"));
}

QTEST_MAIN(Smoke)
#include "tst_smoke.moc"
