#pragma once

#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

// The stand-in's online accounts in an SQLite file: e-mail (found whatever its letter case) and
// a salted PBKDF2 hash of the password. Safe to call from several server threads.
class Accounts {
public:
    explicit Accounts(const std::string& filePath);
    ~Accounts();
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    bool isOpen() const { return m_db != nullptr; }

    // The e-mail as stored, when an account has this e-mail in any letter case.
    std::optional<std::string> find(const std::string& email);
    bool passwordMatches(const std::string& email, const std::string& password);
    // False when the e-mail is taken or the file cannot be written.
    bool create(const std::string& email, const std::string& password);

private:
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};
