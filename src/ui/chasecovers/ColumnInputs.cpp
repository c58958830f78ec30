#include "ui/chasecovers/ColumnInputs.h"

#include "platform/controls/TextInput.h"

TextInput* ColumnInputs::add(const ColumnField& entry) {
    auto* field = new TextInput;
    field->setObjectName(QString::fromLatin1(entry.control));
    m_inputs << Input{QString::fromLatin1(entry.column), QString::fromLatin1(entry.parameter), field};
    return field;
}

void ColumnInputs::fill(const Record& row) const {
    for (const Input& input : m_inputs)
        input.field->setText(row.value(input.column).toString());
}

Record ColumnInputs::values() const {
    Record values;
    for (const Input& input : m_inputs)
        values.insert(input.parameter, input.field->text());
    return values;
}
