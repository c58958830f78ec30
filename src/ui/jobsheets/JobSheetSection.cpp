#include "ui/jobsheets/JobSheetSection.h"

#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/StorageMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

struct SwitchTexts {
    const char* on;
    const char* off;
};

SwitchTexts storedTexts(JobSheetSection::SwitchForm form) {
    switch (form) {
    case JobSheetSection::SwitchForm::InsideOutside:
        return {"Inside", "Outside"};
    case JobSheetSection::SwitchForm::GasOil:
        return {"Gas", "Oil"};
    case JobSheetSection::SwitchForm::YesNo:
        break;
    }
    return {"true", "false"};
}

ToggleSwitch* makeSwitch(JobSheetSection::SwitchForm form, const QString& id) {
    switch (form) {
    case JobSheetSection::SwitchForm::InsideOutside:
        return Skins::myToggle(id);
    case JobSheetSection::SwitchForm::GasOil:
        return Skins::toggleGasOil(id);
    case JobSheetSection::SwitchForm::YesNo:
        break;
    }
    return Skins::toggleYesNo(id);
}

QList<Record> itemRows(const QStringList& items) {
    QList<Record> rows;
    for (const QString& item : items)
        rows << Record{{QStringLiteral("label"), item}, {QStringLiteral("data"), item}};
    return rows;
}

// A text as typed; an empty text stays the empty text, never "no value".
QString typed(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

JobSheetSection::Field JobSheetSection::text(const QString& control, const QString& column, const QString& parameter,
                                             const QString& caption) {
    return {Kind::Text, control, column, parameter, caption};
}

JobSheetSection::Field JobSheetSection::area(const QString& control, const QString& column, const QString& parameter,
                                             const QString& caption) {
    return {Kind::TextArea, control, column, parameter, caption};
}

JobSheetSection::Field JobSheetSection::list(const QString& control, const QString& column, const QString& parameter,
                                             const QString& caption, const QStringList& items) {
    return {Kind::List, control, column, parameter, caption, items};
}

JobSheetSection::Field JobSheetSection::toggle(const QString& control, const QString& column, const QString& parameter,
                                               const QString& caption, SwitchForm form) {
    return {Kind::Switch, control, column, parameter, caption, {}, form};
}

JobSheetSection::JobSheetSection(const QString& title, const QList<Field>& fields, const QString& picture) {
    if (!title.isEmpty())
        setTitle(title);
    chrome()->addActionButton(QStringLiteral("btnBack"), QStringLiteral("Done"), QString(),
                              [this] { btnBack_clickHandler(); });

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    if (!picture.isEmpty()) {
        QLabel* img = pictureLabel(picture, 440);
        img->setObjectName(QStringLiteral("img"));
        column->addWidget(img);
    }
    for (const Field& field : fields) {
        auto* label = new QLabel(field.caption);
        // A switch's caption is all the text of its line; the other captions sit above their inputs.
        setTextLook(label, field.kind != Kind::Switch ? TextLook::Secondary : TextLook::Body);
        QWidget* widget = makeControl(field);
        label->setBuddy(widget);
        if (field.kind == Kind::Switch) {
            auto* line = new QHBoxLayout;
            line->addWidget(label, 1);
            line->addWidget(widget);
            column->addLayout(line);
        } else {
            column->addWidget(label);
            column->addWidget(widget);
        }
        m_controls << Control{field, widget};
    }
    column->addStretch(1);
    addElement(page);
}

QWidget* JobSheetSection::makeControl(const Field& field) {
    switch (field.kind) {
    case Kind::Text: {
        auto* input = new QLineEdit;
        input->setObjectName(field.control);
        return input;
    }
    case Kind::TextArea: {
        auto* area = new QPlainTextEdit;
        area->setObjectName(field.control);
        area->setTabChangesFocus(true);
        area->setStyleSheet(QStringLiteral("min-height: 136px; max-height: 136px;"));
        return area;
    }
    case Kind::List: {
        auto* list = new DropDownList(field.control);
        list->setRows(itemRows(field.items));
        list->setSelectedIndex(0);
        return list;
    }
    case Kind::Switch:
        break;
    }
    return makeSwitch(field.form, field.control);
}

Record JobSheetSection::returnObject() const {
    const Record sheet = data();
    return {{QStringLiteral("id"), sheet.value(QStringLiteral("id"))},
            {QStringLiteral("name"), sheet.value(QStringLiteral("name"))},
            {QStringLiteral("Address"), sheet.value(QStringLiteral("Address"))},
            {QStringLiteral("phone"), sheet.value(QStringLiteral("phone"))}};
}

void JobSheetSection::creationComplete() {
    if (!data().isEmpty())
        returnNewData();
}

void JobSheetSection::returnNewData() {
    const Record row =
        JobSheetStore::openPrivate(Application::instance()->storage()).readOne(data().value(QStringLiteral("id")));
    if (row.isEmpty())
        return;
    for (const Control& control : m_controls)
        fill(control, row);
}

void JobSheetSection::fill(const Control& control, const Record& row) {
    const QVariant value = row.value(control.field.column);
    switch (control.field.kind) {
    case Kind::Text:
        static_cast<QLineEdit*>(control.widget)->setText(value.toString());
        return;
    case Kind::TextArea:
        static_cast<QPlainTextEdit*>(control.widget)->setPlainText(value.toString());
        return;
    case Kind::List: {
        // A column without a value, or with a position the list does not have, shows the first item.
        auto* list = static_cast<DropDownList*>(control.widget);
        bool isNumber = false;
        const int index = value.toInt(&isNumber);
        list->setSelectedIndex(isNumber && index >= 0 && index < list->rows().size() ? index : 0);
        return;
    }
    case Kind::Switch:
        static_cast<ToggleSwitch*>(control.widget)
            ->setOn(value.toString() == QLatin1String(storedTexts(control.field.form).on));
        return;
    }
}

QVariant JobSheetSection::valueOf(const Control& control) const {
    switch (control.field.kind) {
    case Kind::Text:
        return typed(static_cast<QLineEdit*>(control.widget)->text());
    case Kind::TextArea:
        return typed(static_cast<QPlainTextEdit*>(control.widget)->toPlainText());
    case Kind::List:
        return static_cast<DropDownList*>(control.widget)->selectedIndex();
    case Kind::Switch:
        break;
    }
    const SwitchTexts texts = storedTexts(control.field.form);
    return QString::fromLatin1(static_cast<ToggleSwitch*>(control.widget)->isOn() ? texts.on : texts.off);
}

bool JobSheetSection::SaveJobSheet() {
    QList<JobSheetStore::Binding> bindings;
    Record values;
    for (const Control& control : m_controls) {
        bindings << JobSheetStore::Binding{control.field.column, control.field.parameter};
        values.insert(control.field.parameter, valueOf(control));
    }
    if (JobSheetStore::openPrivate(Application::instance()->storage())
            .updateSection(data().value(QStringLiteral("id")), bindings, values))
        return true;
    StorageMessages::saveFailed(this, QString::fromLatin1(JobSheetStore::fileName));
    return false;
}

void JobSheetSection::btnBack_clickHandler() {
    if (SaveJobSheet())
        navigator()->pop();
}
