#include "support/TemporaryRoots.h"

#include "app/Flumora.h"

QString TemporaryRoots::installRoot() {
    const QString given = qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT");
    return given.isEmpty() ? Flumora::rootsFrom({}).install : given;
}

TemporaryRoots::TemporaryRoots()
    : m_storage(installRoot(), m_dir.filePath(QStringLiteral("private")), m_dir.filePath(QStringLiteral("shared"))) {}
