#include "ui/inspections/addEditCustomer.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "platform/controls/DateSpinner.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/PopUpHost.h"
#include "ui/shell/StorageMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QStringList levels() {
    return {QStringLiteral("Level 1"), QStringLiteral("Level 2"), QStringLiteral("Level 3"), QStringLiteral("Unknown")};
}

QList<Record> levelRows() {
    QList<Record> rows;
    for (const QString& level : levels())
        rows.append({{QStringLiteral("label"), level}, {QStringLiteral("data"), level}});
    return rows;
}
} // namespace

addEditCustomer::addEditCustomer() {
    setTitle(QStringLiteral("Inspection Info"));
    Chrome::noViewChrome(this);

    m_pops = new PopUpHost(this, PopUpHost::Kind::CustomerForm);
    auto* page = new Page;
    m_form = page;
    m_iName = addInput(QStringLiteral("iName"), QStringLiteral("Contact Name:"), PopUpHost::Operation::String);
    m_iAddress = addInput(QStringLiteral("iAddress"), QStringLiteral("Address:"), PopUpHost::Operation::String);
    m_iCity = addInput(QStringLiteral("iCity"), QStringLiteral("City:"), PopUpHost::Operation::String);
    m_iState = addInput(QStringLiteral("iState"), QStringLiteral("State:"), PopUpHost::Operation::String);
    m_iZip = addInput(QStringLiteral("iZip"), QStringLiteral("Zip Code:"), PopUpHost::Operation::Number);
    m_iPhone = addInput(QStringLiteral("iPhone"), QStringLiteral("Phone:"), PopUpHost::Operation::Number);
    m_iEmail = addInput(QStringLiteral("iEmail"), QStringLiteral("Email:"), PopUpHost::Operation::Email);

    QVBoxLayout* column = page->column();
    column->addWidget(new QLabel(QStringLiteral("Level of Inspection:")));
    m_cmboLevel = new DropDownList(QStringLiteral("cmboLevel"));
    m_cmboLevel->setRows(levelRows());
    column->addWidget(m_cmboLevel);
    column->addWidget(new QLabel(QStringLiteral("Date of Inspection:")));
    m_ds1 = new DateSpinner(QStringLiteral("ds1"));
    m_ds1->setSelectedDate(Application::instance()->services().clock->today());
    column->addWidget(m_ds1);
    column->addSpacing(16);

    auto* buttons = new QHBoxLayout;
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &addEditCustomer::btnCancel_clickHandler);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("button1"));
    makePrimary(save);
    connect(save, &QPushButton::clicked, this, &addEditCustomer::button1_clickHandler);
    buttons->addWidget(btnCancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    column->addStretch(1);
    addElement(page);
}

TextInput* addEditCustomer::addInput(const QString& id, const QString& caption, PopUpHost::Operation operation) {
    auto* page = static_cast<Page*>(m_form);
    page->column()->addWidget(new QLabel(caption));
    auto* input = new TextInput;
    input->setObjectName(id);
    // Entries come through the field-entry panel that a tap opens.
    input->setReadOnly(true);
    m_pops->openOnTap(input, operation, caption);
    page->column()->addWidget(input);
    return input;
}

bool addEditCustomer::isEditMode() const {
    return !data().isEmpty();
}

void addEditCustomer::creationComplete() {
    if (!isEditMode()) {
        m_cmboLevel->setSelectedIndex(int(levels().indexOf(QStringLiteral("Unknown"))));
        return;
    }
    const Record r = data();
    m_iName->setText(r.value(QStringLiteral("Name")).toString());
    m_iAddress->setText(r.value(QStringLiteral("Address")).toString());
    m_iCity->setText(r.value(QStringLiteral("City")).toString());
    m_iState->setText(r.value(QStringLiteral("State")).toString());
    m_iZip->setText(r.value(QStringLiteral("Zip")).toString());
    m_iPhone->setText(r.value(QStringLiteral("Telephone")).toString());
    m_iEmail->setText(r.value(QStringLiteral("Email")).toString());
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const int year = r.value(QStringLiteral("Yeara")).toString().toInt(&yearOk);
    const int month = r.value(QStringLiteral("Montha")).toString().toInt(&monthOk);
    const int day = r.value(QStringLiteral("Daya")).toString().toInt(&dayOk);
    // A stored date that is not three numbers leaves today's date in the spinner.
    if (yearOk && monthOk && dayOk)
        m_ds1->setDateParts(year, month, day);
    const int level = int(levels().indexOf(r.value(QStringLiteral("LevelOfInspection")).toString()));
    if (level >= 0)
        m_cmboLevel->setSelectedIndex(level);
}

Record addEditCustomer::form() const {
    const QDate date = m_ds1->selectedDate();
    const std::optional<Record> level = m_cmboLevel->selectedItem();
    return {{QStringLiteral("Name"), m_iName->text()},
            {QStringLiteral("Address"), m_iAddress->text()},
            {QStringLiteral("City"), m_iCity->text()},
            {QStringLiteral("State"), m_iState->text()},
            {QStringLiteral("Zip"), m_iZip->text()},
            {QStringLiteral("Telephone"), m_iPhone->text()},
            {QStringLiteral("Email"), m_iEmail->text()},
            {QStringLiteral("LevelOfInspection"),
             level ? level->value(QStringLiteral("data")).toString() : QStringLiteral("")},
            {QStringLiteral("Montha"), QString::number(date.month())},
            {QStringLiteral("Daya"), QString::number(date.day())},
            {QStringLiteral("Yeara"), QString::number(date.year())}};
}

Record addEditCustomer::returnObject() const {
    Record back = form();
    if (isEditMode())
        back.insert(QStringLiteral("ID"), data().value(QStringLiteral("ID")));
    return back;
}

void addEditCustomer::button1_clickHandler() {
    InspectionStore store(Application::instance()->storage());
    Record record = form();
    bool written = false;
    if (isEditMode()) {
        record.insert(QStringLiteral("ID"), data().value(QStringLiteral("ID")));
        written = store.updateInspection(record);
    } else {
        written = store.insertInspection(record).isValid();
    }
    if (written)
        navigator()->pop();
    else
        StorageMessages::saveFailed(this, InspectionStore::fileName());
}

void addEditCustomer::btnCancel_clickHandler() {
    navigator()->pop();
}
