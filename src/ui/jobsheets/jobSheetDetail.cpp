#include "ui/jobsheets/jobSheetDetail.h"

#include "core/jobsheets/JobSheetStore.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/Page.h"
#include "platform/controls/Toast.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/jobsheets/Fireplace.h"
#include "ui/jobsheets/FlueDetails.h"
#include "ui/jobsheets/jsDampers.h"
#include "ui/jobsheets/jsFurnace.h"
#include "ui/jobsheets/jsMulti.h"
#include "ui/jobsheets/jsNotes.h"
#include "ui/jobsheets/jsOther.h"
#include "ui/jobsheets/jsScaff.h"
#include "ui/jobsheets/jsWaterHeater.h"
#include "ui/jobsheets/jsWoodStove.h"
#include "ui/shell/StorageMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

template <class V> View* makeSection() {
    return new V;
}

struct Part {
    const char* text;
    Navigator::Factory editor;
};

// The sections in the order the sheet lists them; the item text selects the editor.
const QList<Part>& parts() {
    static const QList<Part> list{
        {"Flues", makeSection<FlueDetails>},
        {"Fireplace Opening", makeSection<Fireplace>},
        {"Woodstove", makeSection<jsWoodStove>},
        {"Furnace / Boiler", makeSection<jsFurnace>},
        {"Hot Water Heater", makeSection<jsWaterHeater>},
        {"Damper Sizes", makeSection<jsDampers>},
        {"Multiflue Cap", makeSection<jsMulti>},
        {"Roof/Scaffold Details", makeSection<jsScaff>},
        {"Notes", makeSection<jsNotes>},
        {"Other", makeSection<jsOther>},
    };
    return list;
}

QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    setTextLook(label, TextLook::Secondary);
    return label;
}

} // namespace

jobSheetDetail::jobSheetDetail()
    : m_txtName(new QLineEdit)
    , m_txtAddress(new QPlainTextEdit)
    , m_txtPhone(new QLineEdit)
    , m_lstJobParts(new ItemList) {
    setTitle(QStringLiteral("Detail"));
    chrome()->addActionButton(QStringLiteral("btnBack"), QStringLiteral("Done"), QString(),
                              [this] { btnBack_clickHandler(); });

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setPlaceholderText(QStringLiteral("Customer name"));
    m_txtAddress->setObjectName(QStringLiteral("txtAddress"));
    m_txtAddress->setPlaceholderText(QStringLiteral("Street, city, state, zip"));
    m_txtAddress->setStyleSheet(QStringLiteral("min-height: 104px; max-height: 104px;"));
    m_txtAddress->setTabChangesFocus(true);
    m_txtPhone->setObjectName(QStringLiteral("txtPhone"));
    m_txtPhone->setPlaceholderText(QStringLiteral("Telephone"));
    m_txtPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    column->addWidget(caption(QStringLiteral("Name")));
    column->addWidget(m_txtName);
    column->addWidget(caption(QStringLiteral("Address")));
    column->addWidget(m_txtAddress);
    column->addWidget(caption(QStringLiteral("Telephone")));
    column->addWidget(m_txtPhone);
    column->addSpacing(8);

    auto* heading = new QLabel(QStringLiteral("Sections"));
    setTextLook(heading, TextLook::Heading);
    column->addWidget(heading);
    m_lstJobParts->setObjectName(QStringLiteral("lstJobParts"));
    QList<Record> rows;
    for (const Part& part : parts())
        rows << Record{{QStringLiteral("label"), QString::fromLatin1(part.text)},
                       {QStringLiteral("data"), QString::fromLatin1(part.text)}};
    m_lstJobParts->setRows(rows);
    // The page scrolls; the list shows all ten sections at once.
    m_lstJobParts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int height = 2 * m_lstJobParts->frameWidth();
    for (int i = 0; i < m_lstJobParts->count(); ++i)
        height += m_lstJobParts->sizeHintForRow(i);
    m_lstJobParts->setFixedHeight(height);
    column->addWidget(m_lstJobParts);
    column->addStretch(1);
    addElement(page);

    connect(m_lstJobParts, &ItemList::changed, this, &jobSheetDetail::lstJobParts_changeHandler);
}

void jobSheetDetail::added() {
    if (hasReturnNotice()) {
        m_returned = returnNotice();
        m_saveFlag = 1;
    }
}

void jobSheetDetail::creationComplete() {
    const Record row = data();
    if (!row.isEmpty()) {
        m_txtName->setText(row.value(QStringLiteral("cName")).toString());
        m_txtAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
        m_txtPhone->setText(row.value(QStringLiteral("phone")).toString());
    }
    if (m_returned) {
        m_txtName->setText(m_returned->value(QStringLiteral("name")).toString());
        m_txtAddress->setPlainText(m_returned->value(QStringLiteral("Address")).toString());
        m_txtPhone->setText(m_returned->value(QStringLiteral("phone")).toString());
        m_id = m_returned->value(QStringLiteral("id")).toString();
    }
}

bool jobSheetDetail::fieldsFilled() const {
    return !m_txtName->text().isEmpty() && !m_txtAddress->toPlainText().isEmpty() && !m_txtPhone->text().isEmpty();
}

QVariant jobSheetDetail::sheetId() const {
    if (!data().isEmpty())
        return data().value(QStringLiteral("id"));
    return m_id.isEmpty() ? QVariant() : QVariant(m_id);
}

Record jobSheetDetail::handOver() const {
    return {{QStringLiteral("id"), sheetId()},
            {QStringLiteral("name"), m_txtName->text()},
            {QStringLiteral("Address"), m_txtAddress->toPlainText()},
            {QStringLiteral("phone"), m_txtPhone->text()}};
}

bool jobSheetDetail::SaveJobSheet() {
    if (!fieldsFilled()) {
        Toast::show(this, QStringLiteral("Please Fill in the Required Fields"), 3000);
        return true;
    }
    JobSheetStore store = JobSheetStore::openPrivate(Application::instance()->storage());
    const QVariant id = sheetId();
    bool written = false;
    if (id.isValid()) {
        written = store.updateHeader(id, m_txtName->text(), m_txtAddress->toPlainText(), m_txtPhone->text());
    } else {
        const QVariant newId = store.insertHeader(m_txtName->text(), m_txtAddress->toPlainText(), m_txtPhone->text());
        written = newId.isValid();
        if (written)
            m_id = newId.toString();
    }
    if (!written) {
        StorageMessages::saveFailed(this, QString::fromLatin1(JobSheetStore::fileName));
        return false;
    }
    m_saveFlag = 1;
    return true;
}

// The header is saved on the first save of this screen, and again whenever all three fields are
// filled, so a name or telephone corrected later is stored as well. The insert happens once: after
// it the sheet has an id and later saves update that row.
bool jobSheetDetail::saveWhenDue() {
    if (m_saveFlag != 0 && !fieldsFilled())
        return true;
    return SaveJobSheet();
}

void jobSheetDetail::lstJobParts_changeHandler(int index) {
    if (index == m_selectedPart || index < 0 || index >= parts().size())
        return;
    if (!saveWhenDue())
        return;
    m_selectedPart = index;
    if (fieldsFilled())
        navigator()->push(parts().at(index).editor, handOver());
    else
        Toast::show(this, QStringLiteral("Make sure Name, Address, and Phone are filled first1"), 4000);
}

void jobSheetDetail::btnBack_clickHandler() {
    if (saveWhenDue())
        navigator()->pop();
}
