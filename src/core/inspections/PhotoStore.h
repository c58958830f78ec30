#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QVariant>

class Storage;

// The photo store in the shared document area: one folder `Inspections/<ID>/` per inspection
// (the record's ID in decimal), holding one JPEG file per finding with a photo. A finding's
// `image` column holds the file's name alone. A name whose file is missing counts as no photo
// for every reader. Every file is written whole under a temporary name and then renamed, so a
// crash never leaves a torn photo under its final name.
//
// The lists show each photo from a thumbnail copy in private storage, `Thumbnails/<ID>/<name>`,
// made from the photo the first time it is shown and made again whenever the photo has changed.
// The copies lie outside the photo store, so the stored files, their upload and their deletion
// do not see them.
class PhotoStore {
public:
    // The box a thumbnail fits into.
    static constexpr QSize thumbnailSize{100, 100};

    explicit PhotoStore(const Storage& storage);

    // A stored name is one file-name component; anything else names no photo of the folder, so
    // no reader ever leaves it.
    static bool isPlainName(const QString& name);
    // "Inspections/<ID>", relative to the shared document area.
    static QString folder(qint64 inspectionId);
    static QString relativePath(qint64 inspectionId, const QString& name);
    // The file name of a new photo: the decimal prefix followed by the picked file's own name.
    static QString photoName(int prefix, const QString& pickedFilePath);

    // The full path of the finding's photo when its file is there; empty for NULL, the empty
    // text or a missing file.
    QString existingPath(qint64 inspectionId, const QVariant& image) const;
    // The photo decoded to fit `box` (scaled while decoding); null when there is none.
    QImage picture(qint64 inspectionId, const QVariant& image, QSize box) const;
    // The photo fitted into thumbnailSize, read from its thumbnail copy (made first when it is
    // missing or the photo has changed since); null when there is no photo.
    QImage thumbnail(qint64 inspectionId, const QVariant& image) const;
    // "Thumbnails/<ID>/<name>" and "Thumbnails/<ID>", relative to private storage.
    static QString thumbnailPath(qint64 inspectionId, const QString& name);
    static QString thumbnailFolder(qint64 inspectionId);

    // Writes the stored copy of the picture file `sourcePath` turned by `quarterTurns`: scaled
    // into its quarter box and encoded as JPEG at quality 90. Nothing is written for a file
    // that cannot be decoded.
    [[nodiscard]] bool storeScaledCopy(const QString& sourcePath, int quarterTurns, qint64 inspectionId,
                                       const QString& name) const;
    // Turns the stored photo a quarter turn clockwise at its stored size and rewrites it at
    // quality 100, through the working file imageCopy.jpg in private storage.
    [[nodiscard]] bool turnStored(qint64 inspectionId, const QString& name) const;
    // Deletes one photo file and its thumbnail copy; a file that is already missing counts as deleted.
    [[nodiscard]] bool remove(qint64 inspectionId, const QString& name) const;
    // Deletes the inspection's folder with everything in it, and its thumbnail copies.
    [[nodiscard]] bool removeFolder(qint64 inspectionId) const;

private:
    const Storage& m_storage;
};
