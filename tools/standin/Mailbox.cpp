#include "Mailbox.h"

#include <chrono>
#include <fstream>

namespace {
// A header value on one line: line breaks would let a value add headers of its own.
std::string headerValue(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}

std::string base64(const std::string& bytes) {
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t line = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned n = (unsigned char)bytes[i] << 16 |
                           (i + 1 < bytes.size() ? (unsigned char)bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? (unsigned char)bytes[i + 2] : 0);
        out += table[n >> 18 & 63];
        out += table[n >> 12 & 63];
        out += i + 1 < bytes.size() ? table[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? table[n & 63] : '=';
        if ((line += 4) >= 76) {
            out += "\r\n";
            line = 0;
        }
    }
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}
} // namespace

Mailbox::Mailbox(std::filesystem::path root)
    : m_root(std::move(root)) {
    std::filesystem::create_directories(m_root / "outbox");
    std::filesystem::create_directories(m_root / "received");
}

std::string Mailbox::safeName(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '@' || c == '+' || c == '-';
        out += kept ? c : '_';
    }
    if (out.empty() || out == "." || out == "..")
        out = "_" + out;
    return out;
}

std::filesystem::path Mailbox::send(const std::string& from, const std::string& to, const std::string& subject,
                                    const std::string& body, const std::string& attachmentName,
                                    const std::string& attachment) {
    std::lock_guard lock(m_mutex);
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto path = m_root / "outbox" / (std::to_string(stamp) + "-" + std::to_string(++m_sent) + ".eml");
    const std::string boundary = "flumora-standin-" + std::to_string(stamp);
    std::string mail = "From: " + headerValue(from) + "\r\nTo: " + headerValue(to) +
                       "\r\nSubject: " + headerValue(subject) + "\r\nMIME-Version: 1.0\r\n";
    mail += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    mail +=
        "--" + boundary + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    mail += base64(body) + "\r\n";
    if (!attachmentName.empty()) {
        const std::string name = safeName(attachmentName);
        mail += "--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"" + name +
                "\"\r\nContent-Disposition: attachment; filename=\"" + name +
                "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + base64(attachment) + "\r\n";
    }
    mail += "--" + boundary + "--\r\n";
    writeFile(path, mail);
    return path;
}

std::filesystem::path Mailbox::store(const std::string& account, const std::string& uploadName,
                                     const std::string& fileName, const std::string& content) {
    std::lock_guard lock(m_mutex);
    const auto path = m_root / "received" / safeName(account) / safeName(uploadName) / safeName(fileName);
    writeFile(path, content);
    return path;
}
