#pragma once

#include "platform/Database.h"
#include "platform/Record.h"

#include <QList>
#include <QString>

#include <memory>

class Storage;

// Every statement on the job sheets file: table `main`, one row per job sheet, each value a bound
// parameter and every row after its insert named by `id`. A store is one connection; it is
// closed when the store goes.
class JobSheetStore {
public:
    static constexpr const char* fileName = "JobSheets.db";

    // One section column and the name of the parameter its value is bound to.
    struct Binding {
        QString column;
        QString parameter;
    };

    // Opens the private copy, copying the template first when it is missing.
    static JobSheetStore openCopyingTemplate(const Storage& storage);
    // Opens the private copy as it is.
    static JobSheetStore openPrivate(const Storage& storage);

    explicit JobSheetStore(const QString& filePath);
    JobSheetStore(JobSheetStore&&) = default;

    bool isOpen() const { return m_db->isOpen(); }

    // The columns the list shows (id, cName, phone) of every row, in the table's stored order;
    // a sheet's whole row is read by readOne() when it is opened.
    QList<Record> list();
    // The first row with this id, or an empty record.
    Record readOne(const QVariant& id);
    // The id the database gave the new row, or an invalid value when nothing was inserted.
    [[nodiscard]] QVariant insertHeader(const QString& name, const QString& address, const QString& phone);
    [[nodiscard]] bool updateHeader(const QVariant& id, const QString& name, const QString& address,
                                    const QString& phone);
    // Writes one section's columns of the row: `values` holds one value per binding's parameter.
    // Only section columns can be written this way.
    [[nodiscard]] bool updateSection(const QVariant& id, const QList<Binding>& bindings, const Record& values);
    [[nodiscard]] bool remove(const QVariant& id);

private:
    std::unique_ptr<Database> m_db;
};
