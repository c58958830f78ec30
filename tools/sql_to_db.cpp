// Builds an SQLite file from an SQL script, statement by statement, replacing any earlier file.
// A line ".import --csv --skip 1 FILE TABLE" (as in the sqlite3 shell) loads the rows of a CSV file,
// named relative to the script, into a table that the script created above the line.
// Usage: flumora_sql_to_db <input.sql> <output.db>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

// Splits on semicolons that end a statement, leaving those inside quoted literals alone.
static QStringList statements(const QString& script) {
    QStringList result;
    QString current;
    QChar quote;
    for (const QChar c : script) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            if (!current.trimmed().isEmpty())
                result << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

static QString withoutComments(const QString& script) {
    QStringList kept;
    for (const QString& line : script.split('\n'))
        if (!line.trimmed().startsWith("--"))
            kept << line;
    return kept.join('\n');
}

// Fields of RFC 4180 CSV text: commas between fields, double quotes around a field that holds
// commas, quotes or line breaks, a doubled quote for a quote.
static QList<QStringList> csvRows(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row << field;
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (any || !field.isEmpty())
                rows << (row << field);
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty())
        rows << (row << field);
    return rows;
}

static bool importCsv(QSqlDatabase& db, const QString& directive, const QDir& base, QString* error) {
    const QStringList words = directive.split(' ', Qt::SkipEmptyParts);
    if (words.size() != 6 || words[1] != "--csv" || words[2] != "--skip") {
        *error = "expected .import --csv --skip N FILE TABLE";
        return false;
    }
    QFile file(base.filePath(words[4]));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + file.fileName();
        return false;
    }
    QList<QStringList> rows = csvRows(QString::fromUtf8(file.readAll()));
    rows.remove(0, qMin(rows.size(), qsizetype(words[3].toInt())));
    db.transaction();
    QSqlQuery insert(db);
    for (const QStringList& row : rows) {
        QStringList marks(row.size(), "?");
        if (!insert.prepare("INSERT INTO " + words[5] + " VALUES (" + marks.join(',') + ")")) {
            *error = insert.lastError().text();
            db.rollback();
            return false;
        }
        for (const QString& value : row)
            insert.addBindValue(value);
        if (!insert.exec()) {
            *error = insert.lastError().text() + " in " + file.fileName();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: flumora_sql_to_db input.sql output.db\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString script = QString::fromUtf8(in.readAll());
    QFile::remove(args[2]);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "build");
        db.setDatabaseName(args[2]);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(args[2]));
            return 1;
        }
        QSqlQuery query(db);
        const QDir base = QFileInfo(args[1]).absoluteDir();
        auto runStatements = [&](const QString& sql) {
            for (const QString& statement : statements(withoutComments(sql))) {
                if (!query.exec(statement)) {
                    std::fprintf(stderr, "%s: %s\n  in: %s\n", qPrintable(args[1]),
                                 qPrintable(query.lastError().text()), qPrintable(statement.left(200)));
                    return false;
                }
            }
            return true;
        };
        QString pending;
        for (const QString& line : script.split('\n')) {
            if (!ok)
                break;
            if (!line.trimmed().startsWith(".import")) {
                pending += line + '\n';
                continue;
            }
            QString error;
            ok = runStatements(pending) && importCsv(db, line.trimmed(), base, &error);
            pending.clear();
            if (!error.isEmpty())
                std::fprintf(stderr, "%s: %s\n", qPrintable(args[1]), qPrintable(error));
        }
        ok = ok && runStatements(pending);
        db.close();
    }
    QSqlDatabase::removeDatabase("build");
    if (!ok)
        QFile::remove(args[2]);
    return ok ? 0 : 1;
}
