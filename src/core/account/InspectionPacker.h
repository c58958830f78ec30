#pragma once

#include "platform/Record.h"

#include <QList>
#include <QStringList>

class Storage;

// Packs one inspection for the upload: the upload database fileToSend/<CustomerName>.db in private
// storage (its schema is what the receiving host reads, so the statements are kept word for word)
// and a copy of each finding's photo beside it, named by the visit's random prefix.
class InspectionPacker {
public:
    static constexpr const char* folder = "fileToSend";
    static constexpr const char* path = "/sync/createFile.php";

    // The statements that make the upload database, in order.
    static const QStringList& schemaStatements();

    // The record's Name without any white space and without the characters a file name cannot hold.
    static QString customerName(const QString& name);

    struct Packed {
        // Names inside fileToSend/ to upload: the database first, then one photo copy per finding
        // with a photo, in the order of the findings. Every name is a file that exists.
        QStringList fileArray;
        // The status lines of the packing, in order.
        QStringList status;
    };

    // Writes the upload database for the inspection record and its findings (insParts rows) and
    // copies their photos from Inspections/<ID>/ in the shared document area. A finding whose photo
    // is missing, or cannot be copied, is packed without one. When the database cannot be made,
    // nothing is listed and the status says so.
    static Packed pack(const Storage& storage, const Record& inspection, const QList<Record>& findings, int rand);

    // Deletes the packed files named in fileArray from fileToSend/.
    static void removePacked(const Storage& storage, const QStringList& fileArray);
};
