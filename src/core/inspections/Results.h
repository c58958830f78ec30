#pragma once

#include <QString>
#include <QStringList>

// The four result texts of a finding, stored in insParts.Result and compared by exact text.
namespace Results {
inline QString noProblem() {
    return QStringLiteral("Inspected: No Apparent Problem");
}
inline QString unsure() {
    return QStringLiteral("Unable To Determine");
}
inline QString problem() {
    return QStringLiteral("Problem Apparent / Not Satisfactory");
}
inline QString notApplicable() {
    return QStringLiteral("N/A");
}

// In the order of the finding editor's drop-down list.
inline QStringList all() {
    return {noProblem(), unsure(), problem(), notApplicable()};
}

// The drop-down index of a stored result: "N/A" (3) for any text that is not one of the first three.
inline int indexOf(const QString& stored) {
    const int index = int(all().indexOf(stored));
    return index < 0 ? 3 : index;
}
} // namespace Results
