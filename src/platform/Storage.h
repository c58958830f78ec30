#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The app's three file roots: the read-only install folder, private storage and the shared
// document area. Relative paths are taken below the root; writing creates missing folders.
class Storage {
public:
    enum class Root { Install, Private, Shared };

    Storage(QString installRoot, QString privateRoot, QString sharedRoot);

    QString path(Root root, const QString& relative = {}) const;

    [[nodiscard]] bool exists(Root root, const QString& relative) const;
    [[nodiscard]] bool makeDirectory(Root root, const QString& relative) const;
    // Every file of the folder, hidden ones included, by name.
    QStringList list(Root root, const QString& relative) const;
    QByteArray read(Root root, const QString& relative, bool* ok = nullptr) const;
    [[nodiscard]] bool write(Root root, const QString& relative, const QByteArray& bytes) const;
    [[nodiscard]] bool remove(Root root, const QString& relative) const;
    [[nodiscard]] bool removeDirectory(Root root, const QString& relative) const;
    [[nodiscard]] bool copy(Root fromRoot, const QString& from, Root toRoot, const QString& to, bool overwrite) const;

    // Copies a file that comes with the app into private storage when the private copy is missing.
    // Returns the private copy's path, or an empty text when it is missing and cannot be made.
    QString copyTemplate(const QString& fileName) const;

    // The longest name, in UTF-8 bytes, that sanitizeFileName() gives: room is left within the
    // 255 bytes of a file-name component for what callers add (a date, an extension).
    static constexpr qsizetype maxFileNameBytes = 120;

    // Drops every character that cannot stand in one file-name component:
    // / \ : * ? " < > | and the control characters; then cuts the rest to maxFileNameBytes.
    static QString sanitizeFileName(const QString& name);

private:
    QString m_roots[3];
};
