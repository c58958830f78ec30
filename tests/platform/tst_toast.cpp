#include "platform/controls/Toast.h"
#include "support/Fixture.h"
#include "ui/shell/about.h"

#include <QLabel>

namespace {
QList<Toast*> toastsOf(View* view) {
    QList<Toast*> toasts;
    for (int i = 0; i < view->numElements(); ++i)
        if (auto* toast = qobject_cast<Toast*>(view->elementAt(i)))
            toasts << toast;
    return toasts;
}

QString textOf(Toast* toast) {
    return toast->findChild<QLabel*>("toastText")->text();
}
} // namespace

class ToastTest : public QObject {
    Q_OBJECT
private slots:
    void showsCentredInTheLowerQuarterAndGoes();
    void secondToastStandsAboveTheFirst();
    void toastOfAPoppedScreenDoesNothingLater();
    void elementAddedAfterAToastStays();
};

void ToastTest::showsCentredInTheLowerQuarterAndGoes() {
    Fixture f;
    f.start();
    f.navigator().push<about>();
    Fixture::settle();
    View* view = f.current();
    QCOMPARE(view->size(), QSize(480, 800));

    Toast::show(view, "Please enter all numbers");
    Fixture::settle();
    const QList<Toast*> toasts = toastsOf(view);
    QCOMPARE(toasts.size(), 1);
    Toast* toast = toasts.first();
    QCOMPARE(view->elementAt(view->numElements() - 1), toast);
    QCOMPARE(QRect(toast->mapTo(view, QPoint(0, 0)), toast->size()), QRect(95, 560, 290, 80));
    QVERIFY(toast->isVisible());
    auto* label = toast->findChild<QLabel*>("toastText");
    QCOMPARE(label->text(), QStringLiteral("Please enter all numbers"));
    QCOMPARE(label->width(), 280);

    // #454545 at 0.75 over the screen's #F5F3EF; the label's colour shows in its text.
    const QImage shot = view->grab().toImage();
    const QColor box = shot.pixelColor(100, 565);
    QVERIFY2(qAbs(box.red() - 113) <= 2 && qAbs(box.green() - 112) <= 2 && qAbs(box.blue() - 111) <= 2,
             qPrintable(box.name()));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#EDEDED"));

    QTRY_VERIFY_WITH_TIMEOUT(toastsOf(view).isEmpty(), 6000);
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
}

void ToastTest::secondToastStandsAboveTheFirst() {
    Fixture f;
    f.start();
    f.navigator().push<about>();
    Fixture::settle();
    View* view = f.current();
    Toast::show(view, "Please Fill in the Required Fields", 3000);
    Toast::show(view, "Make sure Name, Address, and Phone are filled first1", 4000);
    Fixture::settle();

    QList<Toast*> toasts = toastsOf(view);
    QCOMPARE(toasts.size(), 2);
    // The first keeps its place and stays last in the list; the second stands above it, apart.
    QCOMPARE(textOf(toasts.at(1)), QStringLiteral("Please Fill in the Required Fields"));
    QCOMPARE(view->elementAt(view->numElements() - 1), toasts.at(1));
    QCOMPARE(toasts.at(1)->mapTo(view, QPoint(0, 0)), QPoint(95, 560));
    QVERIFY(!toasts.at(0)->geometry().intersects(toasts.at(1)->geometry()));
    QVERIFY(toasts.at(0)->geometry().bottom() < toasts.at(1)->geometry().top());
    QVERIFY(view->rect().contains(QRect(toasts.at(0)->mapTo(view, QPoint(0, 0)), toasts.at(0)->size())));

    QTRY_VERIFY_WITH_TIMEOUT(toastsOf(view).size() == 1, 6000);
    QCOMPARE(textOf(toastsOf(view).first()), QStringLiteral("Make sure Name, Address, and Phone are filled first1"));
    QTRY_VERIFY_WITH_TIMEOUT(toastsOf(view).isEmpty(), 6000);
}

void ToastTest::toastOfAPoppedScreenDoesNothingLater() {
    Fixture f;
    f.start();
    const QStringList menuElements = f.elementNames();
    f.navigator().push<about>();
    Fixture::settle();
    Toast::show(f.current(), "No Information Available", 300);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    Fixture::settle(600);
    QCOMPARE(f.elementNames(), menuElements);
    QCOMPARE(f.depth(), 1);
}

void ToastTest::elementAddedAfterAToastStays() {
    Fixture f;
    f.start();
    f.navigator().push<about>();
    Fixture::settle();
    View* view = f.current();
    Toast::show(view, "Numbers Only Please", 300);
    auto* later = new QLabel("later");
    later->setObjectName("later");
    view->addElement(later, View::Placement::Free);
    Fixture::settle();
    QCOMPARE(f.elementNames().last(), QStringLiteral("later"));
    QTRY_VERIFY_WITH_TIMEOUT(toastsOf(view).isEmpty(), 3000);
    QCOMPARE(f.elementNames().last(), QStringLiteral("later"));
    QVERIFY(later->isVisible());
}

QTEST_MAIN(ToastTest)
#include "tst_toast.moc"
