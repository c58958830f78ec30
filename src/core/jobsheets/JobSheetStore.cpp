#include "core/jobsheets/JobSheetStore.h"

#include "platform/Storage.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The columns the section editors own; the header and the key are written by their own statements.
const QSet<QString>& sectionColumns() {
    static const QSet<QString> columns{
        QStringLiteral("f1s"),     QStringLiteral("f1h"),        QStringLiteral("f1a"),        QStringLiteral("f2s"),
        QStringLiteral("f2h"),     QStringLiteral("f2a"),        QStringLiteral("f3s"),        QStringLiteral("f3h"),
        QStringLiteral("f3a"),     QStringLiteral("cplacement"), QStringLiteral("fOpening"),   QStringLiteral("fcl"),
        QStringLiteral("fnotes"),  QStringLiteral("wcs"),        QStringLiteral("wcp"),        QStringLiteral("hbtus"),
        QStringLiteral("hcollar"), QStringLiteral("hnozzle"),    QStringLiteral("hconnector"), QStringLiteral("htype"),
        QStringLiteral("whbtus"),  QStringLiteral("whcollar"),   QStringLiteral("d1s"),        QStringLiteral("d2s"),
        QStringLiteral("d3s"),     QStringLiteral("mcA"),        QStringLiteral("mcB"),        QStringLiteral("mcsA"),
        QStringLiteral("mcsB"),    QStringLiteral("tt"),         QStringLiteral("rp"),         QStringLiteral("rt"),
        QStringLiteral("ll"),      QStringLiteral("scNotes"),    QStringLiteral("addNotes"),   QStringLiteral("rCap"),
        QStringLiteral("rTiles"),  QStringLiteral("coat"),       QStringLiteral("proof")};
    return columns;
}

bool isParameterName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name != QLatin1String("id") && pattern.match(name).hasMatch();
}

} // namespace

JobSheetStore JobSheetStore::openCopyingTemplate(const Storage& storage) {
    return JobSheetStore(storage.copyTemplate(QString::fromLatin1(fileName)));
}

JobSheetStore JobSheetStore::openPrivate(const Storage& storage) {
    return JobSheetStore(storage.path(Storage::Root::Private, QString::fromLatin1(fileName)));
}

JobSheetStore::JobSheetStore(const QString& filePath)
    : m_db(std::make_unique<Database>(filePath)) {}

QList<Record> JobSheetStore::list() {
    return m_db->query(QStringLiteral("SELECT id, cName, phone FROM main"));
}

Record JobSheetStore::readOne(const QVariant& id) {
    const QList<Record> rows =
        m_db->query(QStringLiteral("SELECT * FROM main WHERE id = @id"), {{QStringLiteral("id"), id}});
    return rows.isEmpty() ? Record() : rows.first();
}

QVariant JobSheetStore::insertHeader(const QString& name, const QString& address, const QString& phone) {
    if (!m_db->exec(
            QStringLiteral("INSERT INTO main (cName, Address, phone) VALUES (@name, @add, @phone)"),
            {{QStringLiteral("name"), name}, {QStringLiteral("add"), address}, {QStringLiteral("phone"), phone}}))
        return {};
    return m_db->lastInsertId();
}

bool JobSheetStore::updateHeader(const QVariant& id, const QString& name, const QString& address,
                                 const QString& phone) {
    return m_db->exec(QStringLiteral("UPDATE main SET cName = @name, Address = @add, phone = @phone WHERE id = @id"),
                      {{QStringLiteral("name"), name},
                       {QStringLiteral("add"), address},
                       {QStringLiteral("phone"), phone},
                       {QStringLiteral("id"), id}});
}

bool JobSheetStore::updateSection(const QVariant& id, const QList<Binding>& bindings, const Record& values) {
    QStringList assignments;
    Record params{{QStringLiteral("id"), id}};
    for (const Binding& binding : bindings) {
        // Column and parameter names come from the editors' fixed tables; anything else is refused
        // rather than put into the statement.
        if (!sectionColumns().contains(binding.column) || !isParameterName(binding.parameter))
            return false;
        assignments << binding.column + QStringLiteral(" = @") + binding.parameter;
        params.insert(binding.parameter, values.value(binding.parameter));
    }
    if (assignments.isEmpty())
        return false;
    return m_db->exec(QStringLiteral("UPDATE main SET %1 WHERE id = @id").arg(assignments.join(QStringLiteral(", "))),
                      params);
}

bool JobSheetStore::remove(const QVariant& id) {
    return m_db->exec(QStringLiteral("DELETE FROM main WHERE id = @id"), {{QStringLiteral("id"), id}});
}
