#include "core/chasecovers/ChaseCoverStore.h"

#include "platform/Storage.h"

namespace {
const QStringList oneHole{QStringLiteral("name"),      QStringLiteral("W"),      QStringLiteral("L"),
                          QStringLiteral("D1"),        QStringLiteral("a1"),     QStringLiteral("a2"),
                          QStringLiteral("skirt"),     QStringLiteral("collar"), QStringLiteral("xBend"),
                          QStringLiteral("dripLedge"), QStringLiteral("holes")};
const QStringList twoHole{QStringLiteral("name"),      QStringLiteral("W"),      QStringLiteral("L"),
                          QStringLiteral("D1"),        QStringLiteral("D2"),     QStringLiteral("a1"),
                          QStringLiteral("a2"),        QStringLiteral("b1"),     QStringLiteral("b2"),
                          QStringLiteral("skirt"),     QStringLiteral("collar"), QStringLiteral("xBend"),
                          QStringLiteral("dripLedge"), QStringLiteral("holes")};
const QStringList companyFields{QStringLiteral("name"),  QStringLiteral("address"), QStringLiteral("city"),
                                QStringLiteral("state"), QStringLiteral("zip"),     QStringLiteral("phone"),
                                QStringLiteral("email"), QStringLiteral("cName")};
} // namespace

ChaseCoverStore ChaseCoverStore::openCopyingTemplate(const Storage& storage) {
    return ChaseCoverStore(storage.copyTemplate(QString::fromLatin1(fileName)));
}

ChaseCoverStore ChaseCoverStore::openPrivate(const Storage& storage) {
    return ChaseCoverStore(storage.path(Storage::Root::Private, QString::fromLatin1(fileName)));
}

ChaseCoverStore::ChaseCoverStore(const QString& filePath)
    : m_db(std::make_unique<Database>(filePath)) {}

QList<Record> ChaseCoverStore::covers() {
    return m_db->query(QStringLiteral("SELECT * FROM covers"));
}

bool ChaseCoverStore::insertOneHole(const Record& design) {
    return run(QStringLiteral("INSERT INTO covers (refName, W, L, D1, a1, a2, skirt, collar, xBend, dripLedge, holes) "
                              "VALUES (:name, :W, :L, :D1, :a1, :a2, :skirt, :collar, :xBend, :dripLedge, :holes)"),
               oneHole, design);
}

bool ChaseCoverStore::insertTwoHole(const Record& design) {
    return run(QStringLiteral("INSERT INTO covers (refName, W, L, D1, D2, a1, a2, b1, b2, skirt, collar, xBend, "
                              "dripLedge, holes) VALUES (:name, :W, :L, :D1, :D2, :a1, :a2, :b1, :b2, :skirt, :collar, "
                              ":xBend, :dripLedge, :holes)"),
               twoHole, design);
}

bool ChaseCoverStore::updateOneHole(const Record& design, const QVariant& id) {
    Record values = design;
    values.insert(QStringLiteral("myID"), id);
    return run(QStringLiteral("UPDATE covers SET refName = :name , W = :W, L = :L, D1 = :D1, a1 = :a1, a2 = :a2, "
                              "skirt = :skirt, collar = :collar, xBend = :xBend, dripLedge = :dripLedge, "
                              "holes = :holes WHERE ID = :myID"),
               oneHole + QStringList{QStringLiteral("myID")}, values);
}

bool ChaseCoverStore::updateTwoHole(const Record& design, const QVariant& id) {
    Record values = design;
    values.insert(QStringLiteral("myID"), id);
    return run(QStringLiteral("UPDATE covers SET refName = :name , W = :W, L = :L, D1 = :D1, D2= :D2, a1 = :a1, "
                              "a2 = :a2, b1 = :b1, b2 = :b2, skirt = :skirt, collar = :collar, xBend = :xBend, "
                              "dripLedge = :dripLedge, holes = :holes WHERE ID = :myID"),
               twoHole + QStringList{QStringLiteral("myID")}, values);
}

bool ChaseCoverStore::removeCover(const QVariant& id) {
    return run(QStringLiteral("DELETE FROM covers WHERE ID = :ID"), {QStringLiteral("ID")},
               {{QStringLiteral("ID"), id}});
}

std::optional<Record> ChaseCoverStore::company() {
    const QList<Record> rows = m_db->query(QStringLiteral("SELECT * FROM company WHERE ID = 1"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

bool ChaseCoverStore::insertCompany(const Record& company) {
    return run(QStringLiteral("Insert into company (name, address, city, state, zip, telephone, email, CompanyName) "
                              "VALUES (@name, @address, @city, @state, @zip, @phone, @email, @cName)"),
               companyFields, company);
}

bool ChaseCoverStore::updateCompany(const Record& company) {
    return run(QStringLiteral("Update company Set name = @name, address = @address, city = @city, state = @state, "
                              "zip = @zip, telephone = @phone, email = @email, CompanyName = @cName WHERE ID = 1"),
               companyFields, company);
}

// Binds exactly the statement's parameters, each from the value of the same name.
bool ChaseCoverStore::run(const QString& sql, const QStringList& parameters, const Record& values) {
    Record bound;
    for (const QString& parameter : parameters)
        bound.insert(parameter, values.value(parameter));
    return m_db->exec(sql, bound);
}
