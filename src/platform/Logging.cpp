#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcStorage, "flumora.platform.storage")
Q_LOGGING_CATEGORY(lcDb, "flumora.platform.db")
Q_LOGGING_CATEGORY(lcNet, "flumora.net")
Q_LOGGING_CATEGORY(lcPdf, "flumora.pdf")
Q_LOGGING_CATEGORY(lcCore, "flumora.core")
Q_LOGGING_CATEGORY(lcUi, "flumora.ui")
