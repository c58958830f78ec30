#include "core/inspections/PhotoImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {
// Rounding noise of the divisions must not push an exact side to the next number.
int upToWhole(double value) {
    return int(std::ceil(value - 1e-9));
}

bool turnsSwapSides(int quarterTurns) {
    return (quarterTurns % 2) != 0;
}

QSize turned(QSize size, int quarterTurns) {
    return turnsSwapSides(quarterTurns) ? size.transposed() : size;
}

// The reader's size after its own orientation (EXIF) is applied.
QSize shownSize(QImageReader& reader) {
    const QSize raw = reader.size();
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? raw.transposed() : raw;
}
} // namespace

QSize PhotoImages::fitToBox(QSize size, int maxW, int maxH) {
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0 || (w <= maxW && h <= maxH))
        return size;
    double newW = maxW;
    double newH = maxW / w * h;
    if (newH > maxH) {
        newH = maxH;
        newW = maxH / (maxW / w * h) * maxW;
    }
    return {upToWhole(newW), upToWhole(newH)};
}

QImage PhotoImages::resizeimage(const QImage& picture, int maxW, int maxH) {
    const QSize target = fitToBox(picture.size(), maxW, maxH);
    if (picture.isNull() || target.isEmpty())
        return {};
    QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), picture);
    painter.end();
    return canvas;
}

QImage PhotoImages::rotatePicture(const QImage& picture, int degrees) {
    if (picture.isNull())
        return {};
    return picture.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}

QSize PhotoImages::quarterBox(QSize size) {
    return {qMax(1, size.width() / 4), qMax(1, size.height() / 4)};
}

QSize PhotoImages::storedSize(QSize size) {
    const QSize box = quarterBox(size);
    return fitToBox(size, box.width(), box.height());
}

QImage PhotoImages::decodeFitted(const QString& path, QSize box, int quarterTurns) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize source = shownSize(reader);
    if (!source.isValid())
        return {};
    const QSize target = fitToBox(turned(source, quarterTurns), box.width(), box.height());
    const QSize decodeSize = turned(target, quarterTurns);
    if (decodeSize != source)
        reader.setScaledSize(reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                                 ? decodeSize.transposed()
                                 : decodeSize);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (quarterTurns % 4 != 0)
        picture = rotatePicture(picture, 90 * (quarterTurns % 4));
    return picture;
}

QImage PhotoImages::decodeStored(const QString& path, int quarterTurns) {
    const QSize source = turned(pictureSize(path), quarterTurns);
    if (!source.isValid())
        return {};
    return decodeFitted(path, quarterBox(source), quarterTurns);
}

QSize PhotoImages::pictureSize(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return shownSize(reader);
}

QByteArray PhotoImages::encodeJpeg(const QImage& picture, int quality) {
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // JPEG keeps no transparency: what is transparent is written as black, as on a zeroed canvas.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}
