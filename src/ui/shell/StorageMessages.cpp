#include "ui/shell/StorageMessages.h"

#include "platform/Logging.h"
#include "platform/controls/Toast.h"

namespace {
// Long enough to read two sentences, and tall enough to hold them on a phone.
constexpr int readingTime = 6000;
constexpr int width = 300;
constexpr int height = 150;

void tell(View* screen, const QString& text) {
    qCWarning(lcUi).noquote() << text;
    Toast::show(screen, text, readingTime, QStringLiteral("#454545"), width, height);
}
} // namespace

namespace StorageMessages {
QString saveFailedText(const QString& fileName) {
    return QStringLiteral("Could not save to %1: the storage is full or read-only, or the file is damaged. Free some "
                          "space and try again; what you typed is kept.")
        .arg(fileName);
}

void saveFailed(View* screen, const QString& fileName) {
    tell(screen, saveFailedText(fileName));
}

QString setupFailedText(const QString& fileName) {
    return QStringLiteral("Could not set up %1: the app's files are missing or its storage cannot be written. Free "
                          "some space or reinstall the app.")
        .arg(fileName);
}

void setupFailed(View* screen, const QString& fileName) {
    tell(screen, setupFailedText(fileName));
}
} // namespace StorageMessages
