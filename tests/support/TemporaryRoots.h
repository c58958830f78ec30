#pragma once

#include "platform/Storage.h"

#include <QTemporaryDir>

// Storage roots for tests of a store without the app: the install folder the build laid out, and
// empty private storage and shared document area that vanish with this object.
class TemporaryRoots {
public:
    TemporaryRoots();

    // The install folder the test registration names (FLUMORA_TEST_INSTALL_ROOT), or else the one
    // the app's own search finds.
    static QString installRoot();

    const Storage& storage() const { return m_storage; }

private:
    QTemporaryDir m_dir;
    Storage m_storage;
};
