// Re-creating the inspection list with 1,000 inspections, 10,000 findings and 3,000 photos,
// against the floor of what it cannot avoid: the SQL reads of every card and the scaled decode
// of every thumbnail, measured in the same run.
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "support/Fixture.h"
#include "ui/inspections/InspectionMain.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <cstdio>

namespace {
const int inspections = 1000;
const int findingsPerInspection = 10;
const int photosPerInspection = 3;

// A stored photo as the finding editor writes it: a quarter of a 12-megapixel picture.
QByteArray storedPhoto() {
    QImage picture(1000, 750, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1000, 750);
    gradient.setColorAt(0, QColor(0x8D, 0x6E, 0x63));
    gradient.setColorAt(1, QColor(0x26, 0x32, 0x38));
    painter.fillRect(picture.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.drawLine(i * 5, 0, 1000 - i * 5, 750);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

void seed(Fixture& f) {
    InspectionStore::ensurePrivateCopy(f.storage());
    InspectionStore store(f.storage());
    const QByteArray photo = storedPhoto();
    for (int i = 0; i < inspections; ++i) {
        const qint64 id =
            store.insertInspection({{"Name", QStringLiteral("Customer %1").arg(i)}, {"LevelOfInspection", "Level 2"}})
                .toLongLong();
        for (int j = 0; j < findingsPerInspection; ++j) {
            const QString name = QStringLiteral("%1%2").arg(j % 3 == 0 ? "Flue " : "Hearth ").arg(j % 3);
            QVariant image;
            if (j < photosPerInspection) {
                image = QStringLiteral("%1photo%2.jpg").arg(j).arg(i);
                f.storage().write(Storage::Root::Shared, PhotoStore::relativePath(id, image.toString()), photo);
            }
            store.insertFinding({id, name, QStringLiteral("Item %1").arg(j)}, "", "N/A", image, "Connectors");
        }
    }
}

double floorMilliseconds(Fixture& f) {
    QElapsedTimer timer;
    timer.start();
    InspectionStore store(f.storage());
    const PhotoStore photos(f.storage());
    qint64 pixels = 0;
    for (const Record& record : store.inspections()) {
        const qint64 id = record.value("ID").toLongLong();
        store.componentRows(id);
        for (const Record& finding : store.findings(id))
            if (!finding.value("image").isNull())
                pixels += photos.picture(id, finding.value("image"), QSize(100, 100)).width();
    }
    if (pixels == 0)
        std::printf("no thumbnail decoded\n");
    return double(timer.nsecsElapsed()) / 1e6;
}

double listMilliseconds(Fixture& f) {
    QElapsedTimer timer;
    timer.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    f.navigator().pop();
    Fixture::settle();
    return ms;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture f(Fixture::Options{false, {}});
    f.start();
    seed(f);
    floorMilliseconds(f);
    const double floor = floorMilliseconds(f);
    const double list = listMilliseconds(f);
    std::printf("floor (SQL reads and scaled thumbnail decodes): %.0f ms\n", floor);
    std::printf("inspection list re-created: %.0f ms, ratio %.2f (aim: at most 2)\n", list, list / floor);
    return 0;
}
