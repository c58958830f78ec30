#include "core/inspections/PhotoImages.h"
#include "core/inspections/PhotoStore.h"
#include "platform/Storage.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

class PhotoImagesTest : public QObject {
    Q_OBJECT
private slots:
    void resizeimageFitsTheQuarterBox_data();
    void resizeimageFitsTheQuarterBox();
    void pictureThatFitsKeepsItsSize();
    void rotatePictureTurnsClockwise();
    void storedCopyIsAQuarterSizeJpegWhateverTheName();
    void storedCopyOfATurnedPhotoExchangesTheSides();
    void turningAStoredPhotoRewritesItUnderTheSameName();
    void undecodableOrMissingPictureWritesNothing();
    void missingOrForeignNamesAreNoPhoto_data();
    void missingOrForeignNamesAreNoPhoto();

private:
    static QString writePicture(const QString& path, QSize size, const char* format);
};

QString PhotoImagesTest::writePicture(const QString& path, QSize size, const char* format) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A red top-left corner shows where the picture's origin went.
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width() / 4; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    if (!picture.save(path, format))
        return {};
    return path;
}

void PhotoImagesTest::resizeimageFitsTheQuarterBox_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("stored");
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(200, 150);
    QTest::newRow("600 x 800") << QSize(600, 800) << QSize(150, 200);
    QTest::newRow("802 x 601, height taken up") << QSize(802, 601) << QSize(200, 150);
    QTest::newRow("803 x 603, width taken up") << QSize(803, 603) << QSize(200, 150);
    QTest::newRow("7 x 5") << QSize(7, 5) << QSize(1, 1);
    QTest::newRow("4032 x 3024") << QSize(4032, 3024) << QSize(1008, 756);
    QTest::newRow("narrower than 4 pixels") << QSize(3, 40) << QSize(1, 10);
}

void PhotoImagesTest::resizeimageFitsTheQuarterBox() {
    QFETCH(QSize, source);
    QFETCH(QSize, stored);
    QCOMPARE(PhotoImages::storedSize(source), stored);
    QImage picture(source, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QSize box = PhotoImages::quarterBox(source);
    const QImage scaled = PhotoImages::resizeimage(picture, box.width(), box.height());
    QCOMPARE(scaled.size(), stored);
    QCOMPARE(QColor(scaled.pixel(0, 0)).blue(), 255);
}

void PhotoImagesTest::pictureThatFitsKeepsItsSize() {
    QCOMPARE(PhotoImages::fitToBox(QSize(100, 50), 300, 200), QSize(100, 50));
    QCOMPARE(PhotoImages::fitToBox(QSize(600, 200), 300, 200), QSize(300, 100));
}

void PhotoImagesTest::rotatePictureTurnsClockwise() {
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage turned = PhotoImages::rotatePicture(picture, 90);
    QCOMPARE(turned.size(), QSize(4, 8));
    QCOMPARE(turned.pixel(3, 0), qRgb(255, 0, 0));
}

void PhotoImagesTest::storedCopyIsAQuarterSizeJpegWhateverTheName() {
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    const QString source = writePicture(dir.filePath("photo.png"), QSize(800, 600), "PNG");
    const QString name = PhotoStore::photoName(417, source);
    QCOMPARE(name, QStringLiteral("417photo.png"));
    QVERIFY(PhotoStore(storage).storeScaledCopy(source, 0, 3, name));
    const QString stored = dir.filePath("shared/Inspections/3/417photo.png");
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(3) == QByteArray("\xFF\xD8\xFF"));
    QImageReader reader(stored);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(200, 150));
    QVERIFY(QFile::exists(source));
}

void PhotoImagesTest::storedCopyOfATurnedPhotoExchangesTheSides() {
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    const QString source = writePicture(dir.filePath("p.jpg"), QSize(800, 600), "JPEG");
    QVERIFY(PhotoStore(storage).storeScaledCopy(source, 1, 3, "1p.jpg"));
    const QImage stored(dir.filePath("shared/Inspections/3/1p.jpg"));
    QCOMPARE(stored.size(), QSize(150, 200));
    // The red corner moved to the top right.
    QVERIFY(QColor(stored.pixel(145, 5)).red() > 200 && QColor(stored.pixel(145, 5)).green() < 60);
}

void PhotoImagesTest::turningAStoredPhotoRewritesItUnderTheSameName() {
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    const PhotoStore photos(storage);
    const QString source = writePicture(dir.filePath("p.jpg"), QSize(800, 600), "JPEG");
    QVERIFY(photos.storeScaledCopy(source, 0, 9, "5p.jpg"));
    QVERIFY(photos.turnStored(9, "5p.jpg"));
    QCOMPARE(QImageReader(dir.filePath("shared/Inspections/9/5p.jpg")).size(), QSize(150, 200));
    QVERIFY(!QFile::exists(dir.filePath("private/imageCopy.jpg")));
    QCOMPARE(QDir(dir.filePath("shared/Inspections/9")).entryList(QDir::Files), QStringList{"5p.jpg"});
}

void PhotoImagesTest::undecodableOrMissingPictureWritesNothing() {
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    QFile broken(dir.filePath("broken.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const PhotoStore photos(storage);
    QVERIFY(!photos.storeScaledCopy(broken.fileName(), 0, 1, "1broken.jpg"));
    QVERIFY(!photos.storeScaledCopy(dir.filePath("missing.jpg"), 0, 1, "1missing.jpg"));
    QVERIFY(!QFile::exists(dir.filePath("shared/Inspections/1/1broken.jpg")));
    QVERIFY(!photos.turnStored(1, "1missing.jpg"));
}

void PhotoImagesTest::missingOrForeignNamesAreNoPhoto_data() {
    QTest::addColumn<QVariant>("image");
    QTest::newRow("null") << QVariant();
    QTest::newRow("empty") << QVariant(QString(""));
    QTest::newRow("missing file") << QVariant(QString("3gone.jpg"));
    QTest::newRow("outside the folder") << QVariant(QString("../2/1p.jpg"));
    QTest::newRow("parent") << QVariant(QString(".."));
}

void PhotoImagesTest::missingOrForeignNamesAreNoPhoto() {
    QFETCH(QVariant, image);
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    QDir().mkpath(dir.filePath("shared/Inspections/2"));
    QVERIFY(!writePicture(dir.filePath("shared/Inspections/2/1p.jpg"), QSize(40, 40), "JPEG").isEmpty());
    const PhotoStore photos(storage);
    QVERIFY(photos.existingPath(1, image).isEmpty());
    QVERIFY(photos.picture(1, image, QSize(100, 100)).isNull());
    QVERIFY(!photos.existingPath(2, QString("1p.jpg")).isEmpty());
}

QTEST_GUILESS_MAIN(PhotoImagesTest)
#include "tst_photo_images.moc"
