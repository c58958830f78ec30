#pragma once

#include <filesystem>
#include <mutex>
#include <string>

// Where the stand-in keeps what it receives: the relayed e-mails as .eml files in outbox/ and the
// uploaded files in received/<account>/<upload name>/. Every name that comes from a request is
// reduced to a safe file-name component first.
class Mailbox {
public:
    explicit Mailbox(std::filesystem::path root);

    // Letters, digits and . _ @ + - kept, every other character made '_'; never empty, "." or "..".
    static std::string safeName(const std::string& text);

    // Writes one e-mail with an optional attachment; returns its path.
    std::filesystem::path send(const std::string& from, const std::string& to, const std::string& subject,
                               const std::string& body, const std::string& attachmentName = {},
                               const std::string& attachment = {});
    std::filesystem::path store(const std::string& account, const std::string& uploadName, const std::string& fileName,
                                const std::string& content);

private:
    std::filesystem::path m_root;
    std::mutex m_mutex;
    unsigned m_sent = 0;
};
