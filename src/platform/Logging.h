#pragma once

#include <QLoggingCategory>

// One category per layer, so that a failure's trace can be switched on where it is looked for
// (QT_LOGGING_RULES="flumora.net.debug=true"). Failures are logged with their cause; passwords and
// tokens never are.
Q_DECLARE_LOGGING_CATEGORY(lcStorage) // flumora.platform.storage
Q_DECLARE_LOGGING_CATEGORY(lcDb)      // flumora.platform.db
Q_DECLARE_LOGGING_CATEGORY(lcNet)     // flumora.net
Q_DECLARE_LOGGING_CATEGORY(lcPdf)     // flumora.pdf
Q_DECLARE_LOGGING_CATEGORY(lcCore)    // flumora.core
Q_DECLARE_LOGGING_CATEGORY(lcUi)      // flumora.ui
