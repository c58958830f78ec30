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

public:
    // Pushes a screen class and counts every screen the push creates.
    using Opener = std::function<void(Fixture&, int* created)>;

    // A class the navigator can push: a view that is neither abstract nor in need of arguments.
    // Renderers, pop-ups and the screens' common bases are declared in the same folders.
    template <class T>
    static constexpr bool isScreen =
        std::is_base_of_v<View, T>&& std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

    template <class T> static void open(Fixture& f, int* created) {
        f.navigator().push(
            [created] {
                ++*created;
                return static_cast<View*>(new T);
            },
            {});
    }
};

#define SMOKE_SCREEN(name)                                                                                             \
    if constexpr (Smoke::isScreen<name>)                                                                               \
        QTest::newRow(#name) << Smoke::Opener(&Smoke::open<name>);

void Smoke::everyScreenOpensAndCloses_data() {
    QTest::addColumn<Opener>("open");
    ALL_SCREENS
}

void Smoke::everyScreenOpensAndCloses() {
    QFETCH(Opener, open);
    Fixture f;
    f.start();
    int created = 0;
    open(f, &created);
    Fixture::settle(50);
    QVERIFY2(created > 0, "the push created no screen");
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
