#pragma once

#include <QString>

class View;

// What a screen tells the user, in a Toast, when a file it needs cannot be written or made: which
// file and what to do. The screen stays as it is, with everything typed.
namespace StorageMessages {
// A save into the file failed (storage full or read-only, or the file damaged).
QString saveFailedText(const QString& fileName);
void saveFailed(View* screen, const QString& fileName);
// The file could not be set up in private storage: its template is missing from the app's install
// folder, or private storage cannot be written.
QString setupFailedText(const QString& fileName);
void setupFailed(View* screen, const QString& fileName);
} // namespace StorageMessages
