#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>

#include <optional>

// The chimney fan sizer's choices and its look-up in the read-only sizing table.
namespace FanSizer {

// A flue tile size: its label, its flue code and its inside area as shown to the user.
struct FlueSize {
    QString label;
    QString data;
    QString area;
};

// A fireplace opening range: its label and the column of the sizing table that answers for it.
struct OpeningRange {
    QString label;
    QString data;
};

const QList<FlueSize>& flueSizes();
const QList<OpeningRange>& openingRanges();

// The sizing table key of a flue code: the odd codes above 10 share the row of the even code below.
QString flueKey(const QString& code);

// The first row of table sizer whose flueID is like the key; none when the file or the row is missing.
std::optional<Record> sizerRow(const QString& databasePath, const QString& key);

} // namespace FanSizer
