#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>

class TextInput;

// One text field of a form over a stored row: the control's object name, its caption, the column
// it shows and the statement parameter its text is written to.
struct ColumnField {
    const char* control;
    const char* caption;
    const char* column;
    const char* parameter;
};

// The text fields of a form over one stored row, in the order they were added.
class ColumnInputs {
public:
    // Makes the field of an entry, named by its control; the caller places it.
    TextInput* add(const ColumnField& entry);
    // Sets every field to its column of the row.
    void fill(const Record& row) const;
    // Every field's text under its parameter.
    Record values() const;
    TextInput* first() const { return m_inputs.first().field; }

private:
    struct Input {
        QString column;
        QString parameter;
        TextInput* field;
    };

    QList<Input> m_inputs;
};
