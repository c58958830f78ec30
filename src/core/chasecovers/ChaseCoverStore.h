#pragma once

#include "platform/Database.h"
#include "platform/Record.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Storage;

// Every statement on the chase-cover file: the designs in `covers` and the orderer's company in
// `company` (the app uses row 1 only). Every value is a bound parameter. A store is one
// connection; it is closed when the store goes.
class ChaseCoverStore {
public:
    static constexpr const char* fileName = "chasecovers.db";

    // Opens the private copy, copying the template first when it is missing.
    static ChaseCoverStore openCopyingTemplate(const Storage& storage);
    // Opens the private copy as it is.
    static ChaseCoverStore openPrivate(const Storage& storage);

    explicit ChaseCoverStore(const QString& filePath);
    ChaseCoverStore(ChaseCoverStore&&) = default;

    bool isOpen() const { return m_db->isOpen(); }

    QList<Record> covers();
    // A design's values by parameter name: name, W, L, D1, D2, a1, a2, b1, b2, skirt, collar,
    // xBend, dripLedge and holes (the one-hole statements leave D2, b1 and b2 alone).
    [[nodiscard]] bool insertOneHole(const Record& design);
    [[nodiscard]] bool insertTwoHole(const Record& design);
    [[nodiscard]] bool updateOneHole(const Record& design, const QVariant& id);
    [[nodiscard]] bool updateTwoHole(const Record& design, const QVariant& id);
    [[nodiscard]] bool removeCover(const QVariant& id);

    // Row 1 of `company`, or none.
    std::optional<Record> company();
    // The company's values by parameter name: cName, name, address, city, state, zip, phone, email.
    [[nodiscard]] bool insertCompany(const Record& company);
    [[nodiscard]] bool updateCompany(const Record& company);

private:
    [[nodiscard]] bool run(const QString& sql, const QStringList& parameters, const Record& values);

    std::unique_ptr<Database> m_db;
};
