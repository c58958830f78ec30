#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlQuery;

// One connection to an SQLite file. Statements run synchronously with named parameters
// (`:name`, or `@name`, which is rewritten); rows come back as Records of their columns,
// NULL as a null QVariant and the empty text as an empty QString.
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    explicit Database(const QString& filePath, Mode mode = Mode::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return m_open; }

    // Runs a statement that returns rows. On failure the result is empty and ok is false.
    QList<Record> query(const QString& sql, const Record& params = {}, bool* ok = nullptr);
    // The first column of the rows such a statement returns, one value per row.
    QList<QVariant> column(const QString& sql, const Record& params = {}, bool* ok = nullptr);
    // Runs a statement that changes the file. Returns false when it failed.
    [[nodiscard]] bool exec(const QString& sql, const Record& params = {});

    // Statements between transaction() and commit() are written together, with one sync of the
    // file; rollback() drops them.
    [[nodiscard]] bool transaction();
    [[nodiscard]] bool commit();
    void rollback();

    // A statement prepared once and run as often as needed with new parameters.
    class Prepared {
    public:
        ~Prepared();
        Prepared(Prepared&&) noexcept;
        Prepared& operator=(Prepared&&) noexcept;
        bool isValid() const { return m_query != nullptr; }
        // Runs the statement; on failure the result is empty and ok is false.
        QList<Record> query(const Record& params, bool* ok = nullptr);

    private:
        friend class Database;
        explicit Prepared(std::unique_ptr<QSqlQuery> query);
        std::unique_ptr<QSqlQuery> m_query;
    };
    // The statement stays usable while this connection is open; invalid when it cannot be prepared.
    Prepared prepare(const QString& sql);

    QVariant lastInsertId() const { return m_lastInsertId; }
    int rowsAffected() const { return m_rowsAffected; }
    QString lastError() const { return m_lastError; }

    // Rewrites @name parameters to :name outside quoted literals.
    static QString withColonParameters(const QString& sql);

private:
    // Logs a failed query and tells `ok` whether it was done.
    void reportOutcome(bool done, bool* ok);
    // Runs a statement; `read`, when given, reads its rows.
    bool run(const QString& sql, const Record& params, const std::function<void(QSqlQuery&)>& read);

    QString m_connection;
    bool m_open = false;
    QVariant m_lastInsertId;
    int m_rowsAffected = 0;
    QString m_lastError;
};
