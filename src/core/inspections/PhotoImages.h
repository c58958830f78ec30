#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The picture routines of the finding photos.
namespace PhotoImages {
// The size `resizeimage` gives a picture of `size` for the box maxW x maxH: the picture's own
// size when it fits, else the largest size of its proportions within the box, each side taken
// up to the next whole number.
QSize fitToBox(QSize size, int maxW, int maxH);
// A new picture scaled, smoothed, to fitToBox(picture.size(), maxW, maxH).
QImage resizeimage(const QImage& picture, int maxW, int maxH);
// A new picture turned clockwise by `degrees` (a multiple of 90).
QImage rotatePicture(const QImage& picture, int degrees);

// The box a stored photo is scaled into: int(w / 4) x int(h / 4), at least 1 x 1, so that a
// picture narrower or lower than 4 pixels is still kept (as one pixel across).
QSize quarterBox(QSize size);
// The stored size of a source picture of `size`: fitted into its quarter box.
QSize storedSize(QSize size);

// Decodes the picture at `path` turned by `quarterTurns` clockwise and scaled to fit `box`
// (its own size when it fits). Large pictures are decoded scaled, never in full. A null image
// when the file is missing or is no picture.
QImage decodeFitted(const QString& path, QSize box, int quarterTurns = 0);
// Decodes the picture at `path` turned by `quarterTurns` and scaled to its stored size.
QImage decodeStored(const QString& path, int quarterTurns = 0);
// The size of the picture at `path` as shown (orientation applied), or an invalid size.
QSize pictureSize(const QString& path);

// JPEG bytes of the whole picture at the given quality (0 to 100); empty on failure.
QByteArray encodeJpeg(const QImage& picture, int quality);
} // namespace PhotoImages
