#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Breaks a file the way a phone's storage fails, for as long as the object lives: damaged (its
// bytes overwritten), read-only (for root as well: the file is made immutable), or gone with a
// folder in its place (nothing can be written under that name).
class BrokenFile {
public:
    enum class Kind { Damaged, ReadOnly, FolderInItsPlace };

    BrokenFile(const QString& path, Kind kind)
        : m_path(path)
        , m_kind(kind) {
        switch (kind) {
        case Kind::Damaged: {
            QFile file(path);
            m_broken =
                file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(8192, 'x')) == 8192;
            break;
        }
        case Kind::ReadOnly:
            m_broken = QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) &&
                       (::geteuid() != 0 || setImmutable(true));
            break;
        case Kind::FolderInItsPlace:
            m_broken = (!QFile::exists(path) || QFile::remove(path)) && QDir().mkpath(path);
            break;
        }
    }
    ~BrokenFile() {
        if (m_kind == Kind::ReadOnly) {
            if (::geteuid() == 0 && !setImmutable(false))
                qWarning("%s stays immutable and cannot be removed", qPrintable(m_path));
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    BrokenFile(const BrokenFile&) = delete;
    BrokenFile& operator=(const BrokenFile&) = delete;

    // False when this machine cannot break the file that way.
    bool isBroken() const { return m_broken; }

private:
    [[nodiscard]] bool setImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QString m_path;
    Kind m_kind;
    bool m_broken = false;
};

Q_DECLARE_METATYPE(BrokenFile::Kind)
