// Builds an SQLite file from an SQL script, statement by statement, replacing any earlier file.
// Usage: flumora_sql_to_db <input.sql> <output.db>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

// Splits on semicolons that end a statement, leaving those inside quoted literals alone.
static QStringList statements(const QString& script)
{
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

static QString withoutComments(const QString& script)
{
    QStringList kept;
    for (const QString& line : script.split('\n'))
        if (!line.trimmed().startsWith("--"))
            kept << line;
    return kept.join('\n');
}

int main(int argc, char** argv)
{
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
        for (const QString& statement : statements(withoutComments(script))) {
            if (!query.exec(statement)) {
                std::fprintf(stderr, "%s: %s\n  in: %s\n", qPrintable(args[1]), qPrintable(query.lastError().text()),
                             qPrintable(statement.left(200)));
                ok = false;
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("build");
    if (!ok)
        QFile::remove(args[2]);
    return ok ? 0 : 1;
}
