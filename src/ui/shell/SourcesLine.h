#pragma once

#include <QString>

class QLabel;

// The closing "Sources: ..." line `lblSources` of a reference page, guide or calculator read-me, as
// the app's content gives it for the screen, or the sentence that says it is missing.
namespace SourcesLine {
QLabel* make(const QString& screen);
} // namespace SourcesLine
