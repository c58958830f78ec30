#include "ui/shell/StorageMessages.h"

#include "platform/Logging.h"
#include "platform/controls/Toast.h"

namespace {
// Long enough to read two sentences.
constexpr int readingTime = 6000;

void tell(View* screen, const QString& text) {
    qCWarning(lcUi).noquote() << text;
    Toast::show(screen, text, readingTime);
}
} // namespace

namespace StorageMessages {
QString saveFailedText(const QString& fileName) {
    return QStringLiteral("Could not save to %1. The phone's storage may be full or read-only, or the file damaged: "
                          "free some space, then try again. What you typed is still here.")
        .arg(fileName);
}

void saveFailed(View* screen, const QString& fileName) {
    tell(screen, saveFailedText(fileName));
}

QString setupFailedText(const QString& fileName) {
    return QStringLiteral("Could not set up %1: the app's own files are missing or its storage cannot be written. "
                          "Free some space or reinstall the app, then try again.")
        .arg(fileName);
}

void setupFailed(View* screen, const QString& fileName) {
    tell(screen, setupFailedText(fileName));
}
} // namespace StorageMessages
