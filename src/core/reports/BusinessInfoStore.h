#pragma once

#include "platform/Database.h"
#include "platform/Record.h"
#include "platform/Storage.h"

#include <QStringList>

// All statements on BusinessInfo.db: the business profile, row id 1 of table info. The row is
// only ever read and updated, never inserted or deleted.
class BusinessInfoStore {
public:
    static constexpr const char* fileName = "BusinessInfo.db";

    // Copies the template into private storage when the private copy is missing, then opens it.
    explicit BusinessInfoStore(const Storage& storage);

    bool isOpen() const { return m_db.isOpen(); }

    // Row id 1 with all its columns; an empty record when the file has no such row.
    Record profile();
    // Sets the eight texts and logoFile of row id 1 at once.
    [[nodiscard]] bool save(const Record& profile);

    // The eight texts of the profile, in the order of the form.
    static const QStringList& textColumns();

private:
    Database m_db;
};
