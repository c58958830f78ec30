#include "Accounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <vector>

namespace {
constexpr int iterations = 100000;

std::string hex(const unsigned char* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string hashOf(const std::string& password, const std::string& salt) {
    unsigned char key[32];
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      int(salt.size()), iterations, EVP_sha256(), sizeof key, key);
    return hex(key, sizeof key);
}

// One prepared statement with text parameters bound in order.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const std::vector<std::string>& params) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            return;
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(m_stmt, int(i + 1), params[i].c_str(), int(params[i].size()), SQLITE_TRANSIENT);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    bool next() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool run() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_DONE; }
    std::string text(int column) const {
        const auto* t = sqlite3_column_text(m_stmt, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};
} // namespace

Accounts::Accounts(const std::string& filePath) {
    if (sqlite3_open(filePath.c_str(), &m_db) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    Statement(m_db,
              "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "email TEXT NOT NULL UNIQUE COLLATE NOCASE, salt TEXT NOT NULL, hash TEXT NOT NULL)",
              {})
        .run();
}

Accounts::~Accounts() {
    sqlite3_close(m_db);
}

std::optional<std::string> Accounts::find(const std::string& email) {
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT email FROM accounts WHERE email = ?", {email});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

bool Accounts::passwordMatches(const std::string& email, const std::string& password) {
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT salt, hash FROM accounts WHERE email = ?", {email});
    return q.next() && hashOf(password, q.text(0)) == q.text(1);
}

bool Accounts::create(const std::string& email, const std::string& password) {
    unsigned char saltBytes[16];
    if (RAND_bytes(saltBytes, sizeof saltBytes) != 1)
        return false;
    const std::string salt = hex(saltBytes, sizeof saltBytes);
    std::lock_guard lock(m_mutex);
    return Statement(m_db, "INSERT INTO accounts (email, salt, hash) VALUES (?, ?, ?)",
                     {email, salt, hashOf(password, salt)})
        .run();
}
