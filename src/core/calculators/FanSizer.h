#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>

#include <optional>

// The chimney fan sizer's choices and its look-up in the read-only sizing table.
namespace FanSizer {

// A flue tile size: its label, its flue code and its inside area. This is the app's one table of
// flue inside areas: the clay tile figures where the fan makers' and tile tables list the size,
// the sizer's own figures for the others.
struct FlueSize {
    QString label;
    QString data;
    int squareInches;

    // The inside area as shown to the user ("99 sq in.").
    QString area() const;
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

// The flue area that an opening range needs, as the sizer row holds it in the range's column:
// one tenth of the top of the range and never less than 64 sq in. None when the cell holds no area.
std::optional<int> neededArea(const Record& row, const QString& column);

// Whether the chosen flue's own inside area meets the area needed, as the sizer shows it.
QString verdict(const FlueSize& flue, int needed);

// The first row of table sizer whose flueID is like the key; none when the file or the row is missing.
std::optional<Record> sizerRow(const QString& databasePath, const QString& key);

} // namespace FanSizer
