#pragma once

#include "platform/Record.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

class Storage;

Q_DECLARE_LOGGING_CATEGORY(lcContent)

// A text that comes with the app, or the plain reason it could not be read.
struct ContentText {
    QString text;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The rows of a page's table, or the plain reason they could not be read.
struct ContentTable {
    QList<Record> rows;
    QString error;
};

// The page texts and tables that the install folder holds beside the pictures and databases.
namespace ContentFiles {
// The file at a path below the install folder, as UTF-8; a missing, unreadable or empty file is an
// error, logged with its path.
ContentText read(const Storage& storage, const QString& relative);

// The page text `pages/<name>.html`.
ContentText page(const Storage& storage, const QString& name);

// The rows of a page's table `pages/<name>.json`: a list of objects whose fields are texts or lists
// of texts. A missing file, or one that is no such list, is an error and gives no rows.
ContentTable table(const Storage& storage, const QString& name);

// The line that ends a page and names where its figures come from ("Sources: ..."), as
// `pages/sources.json` gives it for the screen; a screen without one is an error.
ContentText sources(const Storage& storage, const QString& screen);
} // namespace ContentFiles
