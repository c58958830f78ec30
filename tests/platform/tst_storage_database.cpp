#include "platform/Database.h"
#include "platform/Storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class StorageDatabase : public QObject {
    Q_OBJECT
private slots:
    void sanitizeFileName_data();
    void sanitizeFileName();
    void writeCreatesMissingFolders();
    void templateIsCopiedOnlyWhenMissing();
    void copyWithoutOverwriteKeepsTheTarget();
    void nullStaysNullAndEmptyStaysEmpty();
    void atParametersAreRewrittenOutsideLiterals();
    void missingFileIsNotCreated();
    void failedStatementReportsFailure();
    void columnGivesTheFirstValueOfEveryRow();
    void transactionKeepsRowsOnlyWhenCommitted();
};

namespace {
// An empty file in the folder, which a database opens as one without tables; empty on failure.
QString emptyFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("t.db");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}
} // namespace

void StorageDatabase::sanitizeFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "John Smith"
                           << "John Smith";
    QTest::newRow("slashes") << "a/b\\c"
                             << "abc";
    QTest::newRow("reserved") << "x:*?\"<>|y"
                              << "xy";
    QTest::newRow("control") << QString("tab\there\nnew") << "tabherenew";
    QTest::newRow("dots kept") << "O'Neil Jr."
                               << "O'Neil Jr.";
    QTest::newRow("accents kept") << "Zoë Brontë"
                                  << "Zoë Brontë";
}

void StorageDatabase::sanitizeFileName() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Storage::sanitizeFileName(name), expected);
}

void StorageDatabase::writeCreatesMissingFolders() {
    QTemporaryDir dir;
    Storage storage(dir.filePath("i"), dir.filePath("p"), dir.filePath("s"));
    QVERIFY(storage.write(Storage::Root::Shared, "Inspections/7/photo.jpg", "bytes"));
    QCOMPARE(storage.read(Storage::Root::Shared, "Inspections/7/photo.jpg"), QByteArray("bytes"));
    QCOMPARE(storage.list(Storage::Root::Shared, "Inspections/7"), QStringList({"photo.jpg"}));
    QVERIFY(storage.remove(Storage::Root::Shared, "Inspections/7/photo.jpg"));
    QVERIFY(!storage.exists(Storage::Root::Shared, "Inspections/7/photo.jpg"));
}

void StorageDatabase::templateIsCopiedOnlyWhenMissing() {
    QTemporaryDir dir;
    Storage storage(dir.filePath("i"), dir.filePath("p"), dir.filePath("s"));
    QVERIFY(storage.write(Storage::Root::Install, "x.db", "template"));
    QFile::setPermissions(storage.path(Storage::Root::Install, "x.db"), QFileDevice::ReadOwner);
    const QString copy = storage.copyTemplate("x.db");
    QCOMPARE(copy, storage.path(Storage::Root::Private, "x.db"));
    QVERIFY(storage.write(Storage::Root::Private, "x.db", "user data"));
    QCOMPARE(storage.copyTemplate("x.db"), copy);
    QCOMPARE(storage.read(Storage::Root::Private, "x.db"), QByteArray("user data"));
    QVERIFY(storage.copyTemplate("missing.db").isEmpty());
}

void StorageDatabase::copyWithoutOverwriteKeepsTheTarget() {
    QTemporaryDir dir;
    Storage storage(dir.filePath("i"), dir.filePath("p"), dir.filePath("s"));
    QVERIFY(storage.write(Storage::Root::Shared, "a", "new"));
    QVERIFY(storage.write(Storage::Root::Private, "b", "old"));
    QVERIFY(!storage.copy(Storage::Root::Shared, "a", Storage::Root::Private, "b", false));
    QCOMPARE(storage.read(Storage::Root::Private, "b"), QByteArray("old"));
    QVERIFY(storage.copy(Storage::Root::Shared, "a", Storage::Root::Private, "b", true));
    QCOMPARE(storage.read(Storage::Root::Private, "b"), QByteArray("new"));
}

void StorageDatabase::nullStaysNullAndEmptyStaysEmpty() {
    QTemporaryDir dir;
    const QString path = emptyFile(dir);
    QVERIFY(!path.isEmpty());
    Database db(path);
    QVERIFY(db.isOpen());
    QVERIFY(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT, b TEXT)"));
    QVERIFY(db.exec("INSERT INTO t (a, b) VALUES (:a, :b)", {{"a", QVariant()}, {"b", QString("")}}));
    QCOMPARE(db.lastInsertId().toInt(), 1);
    const auto rows = db.query("SELECT a, b FROM t WHERE id = :id", {{"id", 1}});
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].value("a").isNull());
    QVERIFY(!rows[0].value("b").isNull());
    QCOMPARE(rows[0].value("b").toString(), QString());
}

void StorageDatabase::atParametersAreRewrittenOutsideLiterals() {
    QCOMPARE(Database::withColonParameters("SELECT * FROM t WHERE a = @a AND b = '@b' AND c = \"@c\""),
             QStringLiteral("SELECT * FROM t WHERE a = :a AND b = '@b' AND c = \"@c\""));
    QTemporaryDir dir;
    const QString path = emptyFile(dir);
    QVERIFY(!path.isEmpty());
    Database db(path);
    QVERIFY(db.exec("CREATE TABLE t (a TEXT)"));
    QVERIFY(db.exec("INSERT INTO t (a) VALUES (@a)", {{"a", "x'); DROP TABLE t; --"}}));
    const auto rows = db.query("SELECT a FROM t WHERE a = @a", {{"a", "x'); DROP TABLE t; --"}});
    QCOMPARE(rows.size(), 1);
}

void StorageDatabase::missingFileIsNotCreated() {
    QTemporaryDir dir;
    Database db(dir.filePath("none.db"));
    QVERIFY(!db.isOpen());
    QVERIFY(!db.exec("SELECT 1"));
    QVERIFY(!QFile::exists(dir.filePath("none.db")));
}

void StorageDatabase::failedStatementReportsFailure() {
    QTemporaryDir dir;
    const QString path = emptyFile(dir);
    QVERIFY(!path.isEmpty());
    Database db(path);
    bool ok = true;
    QVERIFY(db.query("SELECT * FROM nothing", {}, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!db.lastError().isEmpty());
    ok = true;
    QVERIFY(db.column("SELECT a FROM nothing", {}, &ok).isEmpty());
    QVERIFY(!ok);
}

void StorageDatabase::columnGivesTheFirstValueOfEveryRow() {
    QTemporaryDir dir;
    const QString path = emptyFile(dir);
    QVERIFY(!path.isEmpty());
    Database db(path);
    QVERIFY(db.exec("CREATE TABLE t (a INTEGER, b TEXT)"));
    QVERIFY(db.exec("INSERT INTO t (a, b) VALUES (3, 'x'), (NULL, 'y'), (1, 'z')"));
    bool ok = false;
    const QList<QVariant> values = db.column("SELECT a, b FROM t WHERE b > :after ORDER BY b", {{"after", ""}}, &ok);
    QVERIFY(ok);
    QCOMPARE(values.size(), 3);
    QCOMPARE(values[0].toInt(), 3);
    QVERIFY(values[1].isNull());
    QCOMPARE(values[2].toInt(), 1);
    QVERIFY(db.column("SELECT a FROM t WHERE b = 'none'", {}, &ok).isEmpty());
    QVERIFY(ok);
}

void StorageDatabase::transactionKeepsRowsOnlyWhenCommitted() {
    QTemporaryDir dir;
    const QString path = emptyFile(dir);
    QVERIFY(!path.isEmpty());
    {
        Database db(path);
        QVERIFY(db.exec("CREATE TABLE t (a INTEGER, b TEXT)"));
        QVERIFY(db.transaction());
        QVERIFY(db.exec("INSERT INTO t (a, b) VALUES (1, 'dropped')"));
        db.rollback();
        QVERIFY(db.transaction());
        Database::Prepared insert = db.prepare("INSERT INTO t (a, b) VALUES (@a, @b)");
        for (int i = 0; i < 3; ++i)
            insert.query({{"a", i}, {"b", QString::number(i)}});
        QVERIFY(db.commit());
    }
    Database db(path);
    const auto rows = db.query("SELECT a, b FROM t ORDER BY a");
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[2].value("b").toString(), QStringLiteral("2"));
    QCOMPARE(rows[2].keys(), (QStringList{"a", "b"}));
}

QTEST_MAIN(StorageDatabase)
#include "tst_storage_database.moc"
