#pragma once

#include "platform/Database.h"
#include "platform/Record.h"

#include <memory>

class Storage;

// The remembered account in tempUser.db, table user: only the row with ID 1 is read or written.
// `pass` stays in the table for the file's layout and is written NULL by every save; the password
// itself lives in the protected credential store under passwordKey.
class UserStore {
public:
    static constexpr const char* fileName = "tempUser.db";
    static constexpr const char* passwordKey = "rememberedAccount";

    // Copies the template into private storage when the private copy is missing, then opens it.
    explicit UserStore(const Storage& storage);

    bool isOpen() const { return m_db && m_db->isOpen(); }

    // Row 1 (ID, u, pass), or an empty record when there is none.
    Record rememberedRow();
    // Writes u (a null text: NULL) and pass = NULL into row 1: an update when the row was there at
    // loading, else an insert.
    [[nodiscard]] bool save(const QString& u, bool rowExists);
    // Releases the connection; later calls do nothing.
    void close();

private:
    std::unique_ptr<Database> m_db;
};
