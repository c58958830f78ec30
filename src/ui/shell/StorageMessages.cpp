#include "ui/shell/StorageMessages.h"

#include "platform/Logging.h"
#include "platform/controls/Toast.h"

namespace {
// Long enough to read two sentences.
constexpr int readingTime = 6000;
} // namespace

namespace StorageMessages {
QString saveFailedText(const QString& fileName) {
    return QStringLiteral("Could not save to %1. The phone's storage may be full or read-only, or the file damaged: "
                          "free some space, then try again. What you typed is still here.")
        .arg(fileName);
}

void saveFailed(View* screen, const QString& fileName) {
    qCWarning(lcUi) << "save failed:" << fileName;
    Toast::show(screen, saveFailedText(fileName), readingTime);
}

QString setupFailedText(const QString& fileName) {
    return QStringLiteral("Could not set up %1: the app's own files are missing or its storage cannot be written. "
                          "Free some space or reinstall the app, then try again.")
        .arg(fileName);
}

void setupFailed(View* screen, const QString& fileName) {
    qCWarning(lcUi) << "setup failed:" << fileName;
    Toast::show(screen, setupFailedText(fileName), readingTime);
}
} // namespace StorageMessages
