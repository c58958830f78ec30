#include "platform/controls/Picture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// A picture in a scroll area grows and shrinks around the centre of the pinch: the point of the
// picture under the fingers stays where it was on the screen.
class tst_picture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TouchInput::setGestureMode(); }
    void zoomKeepsThePinchCentre_data();
    void zoomKeepsThePinchCentre();
    void zoomWithoutACentreKeepsTheMiddleInView();
    void zoomOutsideAScrollAreaOnlyScales();

private:
    struct Scene {
        QScrollArea area;
        Picture* picture = new Picture(QStringLiteral("img"));
        Scene() {
            QPixmap pixmap(1000, 800);
            pixmap.fill(Qt::white);
            picture->setPixmap(pixmap);
            picture->setScaleX(0.3);
            picture->setScaleY(0.3);
            area.setWidgetResizable(false);
            area.setAlignment(Qt::AlignCenter);
            area.setWidget(picture);
            area.resize(320, 320);
            QObject::connect(picture, &Picture::zoom, picture, [p = picture](qreal x, qreal y) {
                p->setScaleX(p->scaleX() * x);
                p->setScaleY(p->scaleY() * y);
            });
            area.show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
        }
        QPointF onScreen(const QPointF& point) const { return picture->mapTo(area.viewport(), point.toPoint()); }
        void zoom(qreal x, qreal y, std::optional<QPointF> centre) {
            ZoomEvent event(x, y, centre);
            QApplication::sendEvent(picture, &event);
            QApplication::processEvents();
        }
    };
};

void tst_picture::zoomKeepsThePinchCentre_data() {
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("left top part, growing") << QPointF(60, 50) << 2.5;
    QTest::newRow("right bottom part, growing") << QPointF(250, 200) << 3.0;
    QTest::newRow("middle, growing a little") << QPointF(150, 120) << 1.1;
}

void tst_picture::zoomKeepsThePinchCentre() {
    QFETCH(QPointF, centre);
    QFETCH(qreal, factor);
    Scene scene;
    // Grown once so that the picture overflows the area and the second pinch has room to keep its centre.
    scene.zoom(2, 2, QPointF(150, 120));
    const QPointF point = centre * 2;
    const QPointF before = scene.onScreen(point);
    scene.zoom(factor, factor, point);
    QVERIFY(qAbs(scene.picture->width() - 1000 * 0.3 * 2 * factor) <= 1);
    const QPointF after = scene.onScreen(point * factor);
    QVERIFY2(
        qAbs(after.x() - before.x()) <= 1 && qAbs(after.y() - before.y()) <= 1,
        qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void tst_picture::zoomWithoutACentreKeepsTheMiddleInView() {
    Scene scene;
    const QPointF before = scene.onScreen(QPointF(150, 120));
    scene.zoom(4, 4, std::nullopt);
    // The middle of the picture, which was in view, stays where it was rather than the top left.
    const QPointF after = scene.onScreen(QPointF(scene.picture->width() / 2.0, scene.picture->height() / 2.0));
    QVERIFY(qAbs(after.x() - before.x()) <= 2 && qAbs(after.y() - before.y()) <= 2);
    QVERIFY(scene.area.horizontalScrollBar()->value() > 0);
}

void tst_picture::zoomOutsideAScrollAreaOnlyScales() {
    Picture picture(QStringLiteral("img"));
    QPixmap pixmap(100, 50);
    pixmap.fill(Qt::white);
    picture.setPixmap(pixmap);
    qreal x = 0, y = 0;
    connect(&picture, &Picture::zoom, &picture, [&](qreal sx, qreal sy) {
        x = sx;
        y = sy;
    });
    ZoomEvent event(1.5, 0.5, QPointF(10, 10));
    QApplication::sendEvent(&picture, &event);
    QCOMPARE(x, 1.5);
    QCOMPARE(y, 0.5);
}

QTEST_MAIN(tst_picture)
#include "tst_picture.moc"
