#include "platform/Database.h"

#include "platform/Logging.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QAtomicInt connectionCounter;

// Statements carry their values as bound parameters, so the error text holds no value.
void logFailure(const QString& connection, const QString& error) {
    qCWarning(lcDb).noquote() << QSqlDatabase::database(connection, false).databaseName() << ':' << error;
}

void bindAll(QSqlQuery& q, const Record& params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

// The column names are the same for every row of a result, so they are read once.
QList<Record> readRows(QSqlQuery& q) {
    QList<Record> rows;
    const QSqlRecord columns = q.record();
    QStringList names;
    names.reserve(columns.count());
    for (int i = 0; i < columns.count(); ++i)
        names << columns.fieldName(i);
    while (q.next()) {
        Record row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), q.value(i));
        rows.append(row);
    }
    return rows;
}

// Rows are read once, front to back; a forward-only query keeps no copy of the rows already read.
std::unique_ptr<QSqlQuery> forwardOnlyQuery(const QString& connection) {
    auto q = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection, false));
    q->setForwardOnly(true);
    return q;
}
} // namespace

Database::Database(const QString& filePath, Mode mode)
    : m_connection(QStringLiteral("flumora-%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(filePath);
    // Opening a missing file would create an empty one; a store must find its template instead.
    if (mode == Mode::ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    m_open = QFileInfo::exists(filePath) && db.open();
    if (!m_open) {
        m_lastError =
            db.lastError().text().isEmpty() ? QStringLiteral("cannot open ") + filePath : db.lastError().text();
        logFailure(m_connection, m_lastError);
    }
}

Database::~Database() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QList<Record> Database::query(const QString& sql, const Record& params, bool* ok) {
    QList<Record> rows;
    reportOutcome(run(sql, params, [&rows](QSqlQuery& q) { rows = readRows(q); }), ok);
    return rows;
}

QList<QVariant> Database::column(const QString& sql, const Record& params, bool* ok) {
    QList<QVariant> values;
    const bool done = run(sql, params, [&values](QSqlQuery& q) {
        while (q.next())
            values.append(q.value(0));
    });
    reportOutcome(done, ok);
    return values;
}

void Database::reportOutcome(bool done, bool* ok) {
    if (!done)
        logFailure(m_connection, m_lastError);
    if (ok)
        *ok = done;
}

bool Database::exec(const QString& sql, const Record& params) {
    if (run(sql, params, {}))
        return true;
    logFailure(m_connection, m_lastError);
    return false;
}

bool Database::run(const QString& sql, const Record& params, const std::function<void(QSqlQuery&)>& read) {
    m_rowsAffected = 0;
    m_lastInsertId = QVariant();
    if (!m_open)
        return false;
    const std::unique_ptr<QSqlQuery> q = forwardOnlyQuery(m_connection);
    if (!q->prepare(withColonParameters(sql))) {
        m_lastError = q->lastError().text();
        return false;
    }
    bindAll(*q, params);
    if (!q->exec()) {
        m_lastError = q->lastError().text();
        return false;
    }
    m_rowsAffected = q->numRowsAffected();
    m_lastInsertId = q->lastInsertId();
    if (read)
        read(*q);
    return true;
}

bool Database::transaction() {
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.transaction())
        return true;
    m_lastError = db.lastError().text();
    logFailure(m_connection, m_lastError);
    return false;
}

bool Database::commit() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (m_open && db.commit())
        return true;
    m_lastError = db.lastError().text();
    logFailure(m_connection, m_lastError);
    return false;
}

void Database::rollback() {
    if (m_open)
        QSqlDatabase::database(m_connection, false).rollback();
}

Database::Prepared::Prepared(std::unique_ptr<QSqlQuery> query)
    : m_query(std::move(query)) {}

Database::Prepared::~Prepared() = default;
Database::Prepared::Prepared(Prepared&&) noexcept = default;
Database::Prepared& Database::Prepared::operator=(Prepared&&) noexcept = default;

QList<Record> Database::Prepared::query(const Record& params, bool* ok) {
    bool done = false;
    QList<Record> rows;
    if (m_query) {
        bindAll(*m_query, params);
        done = m_query->exec();
        if (done)
            rows = readRows(*m_query);
        m_query->finish();
    }
    if (ok)
        *ok = done;
    return rows;
}

Database::Prepared Database::prepare(const QString& sql) {
    if (!m_open)
        return Prepared(nullptr);
    auto q = forwardOnlyQuery(m_connection);
    if (!q->prepare(withColonParameters(sql))) {
        m_lastError = q->lastError().text();
        return Prepared(nullptr);
    }
    return Prepared(std::move(q));
}

QString Database::withColonParameters(const QString& sql) {
    QString out = sql;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'@' && i + 1 < out.size() && (out[i + 1].isLetter() || out[i + 1] == u'_')) {
            out[i] = u':';
        }
    }
    return out;
}
