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
class PhotoStore {
public:
    explicit PhotoStore(const Storage& storage);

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

    // Writes the stored copy of the picture file `sourcePath` turned by `quarterTurns`: scaled
    // into its quarter box and encoded as JPEG at quality 90. Nothing is written for a file
    // that cannot be decoded.
    bool storeScaledCopy(const QString& sourcePath, int quarterTurns, qint64 inspectionId, const QString& name) const;
    // Turns the stored photo a quarter turn clockwise at its stored size and rewrites it at
    // quality 100, through the working file imageCopy.jpg in private storage.
    bool turnStored(qint64 inspectionId, const QString& name) const;
    // Deletes one photo file; a file that is already missing counts as deleted.
    bool remove(qint64 inspectionId, const QString& name) const;
    // Deletes the inspection's folder with everything in it.
    bool removeFolder(qint64 inspectionId) const;

private:
    const Storage& m_storage;
};
