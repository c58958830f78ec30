#include "ui/chasecovers/ChaseCoverEditor.h"

#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/chasecovers/chaseMain.h"
#include "ui/shell/FieldPopUp.h"
#include "ui/shell/PopUpHost.h"
#include "ui/shell/Skins.h"
#include "ui/shell/StorageMessages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct DesignField {
    ColumnField field;
    bool twoHolesOnly;
};

// The form in its order; the captions are also what the pop-ups show.
constexpr DesignField fields[] = {
    {{"iName", "Name:", "refName", "name"}, false},
    {{"iW", "Width (W):", "W", "W"}, false},
    {{"iL", "Length (L):", "L", "L"}, false},
    {{"iD", "Diameter (D)", "D1", "D1"}, false},
    {{"ia1", "a1: ", "a1", "a1"}, false},
    {{"ia2", "a2:", "a2", "a2"}, false},
    {{"iD2", "D2:", "D2", "D2"}, true},
    {{"ib1", "b1:", "b1", "b1"}, true},
    {{"ib2", "b2:", "b2", "b2"}, true},
    {{"iSkirt", "Skirt Height:", "skirt", "skirt"}, false},
    {{"iCollar", "Collar Height:", "collar", "collar"}, false},
};

QString yesNo(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

ChaseCoverEditor::ChaseCoverEditor(const Member& member)
    : m_member(member)
    , m_popUps(new PopUpHost(this, PopUpHost::Kind::ChaseCoverEditor))
    , m_iDL(new QCheckBox(QStringLiteral("Drip Ledge")))
    , m_iX(new QCheckBox(QStringLiteral("Cross Break"))) {
    setTitle(QString::fromLatin1(member.title));
    Skins::whiteBack(this);
    chrome()->addActionButton(QStringLiteral("btnSave"), QStringLiteral("Save"), QString(),
                              [this] { btnSave_clickHandler(); });
    chrome()->addActionButton(QStringLiteral("btnCancel"), QStringLiteral("Cancel"), QString(),
                              [this] { btnCancel_clickHandler(); });

    const bool twoHoles = member.holes == Holes::Two;
    auto* page = new Page;
    QLabel* img =
        pictureLabel(twoHoles ? QStringLiteral("assets/chase2.png") : QStringLiteral("assets/chase1.png"), 440);
    img->setObjectName(QStringLiteral("img"));
    page->column()->addWidget(img);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const DesignField& wanted : fields) {
        if (wanted.twoHolesOnly && !twoHoles)
            continue;
        TextInput* field = m_inputs.add(wanted.field);
        // Values come in through the pop-ups, so a tap never brings up the device's keyboard here.
        field->setReadOnly(true);
        const QString caption = QString::fromLatin1(wanted.field.caption);
        const bool isName = QLatin1String(wanted.field.column) == QLatin1String("refName");
        m_popUps->openOnTap(field, isName ? PopUpHost::Operation::String : PopUpHost::Operation::Number, caption);
        if (isName) {
            form->addRow(caption, field);
        } else {
            // Every dimension of the drawing is in inches.
            auto* withUnit = new QHBoxLayout;
            withUnit->addWidget(field, 1);
            auto* unit = new QLabel(QStringLiteral("in."));
            setTextLook(unit, TextLook::Secondary);
            withUnit->addWidget(unit);
            form->addRow(caption, withUnit);
        }
    }
    page->column()->addLayout(form);
    m_iDL->setObjectName(QStringLiteral("iDL"));
    m_iX->setObjectName(QStringLiteral("iX"));
    page->column()->addWidget(m_iDL);
    page->column()->addWidget(m_iX);
    page->column()->addStretch(1);
    addElement(page, Placement::Free);
    m_popUps->setContent(page);
}

void ChaseCoverEditor::creationComplete() {
    if (m_member.mode == Mode::Update)
        fillFields();
}

void ChaseCoverEditor::activate() {
    if (m_member.focusOnName)
        m_inputs.first()->setFocus();
}

void ChaseCoverEditor::fillFields() {
    const Record row = data();
    m_id = row.value(QStringLiteral("ID"));
    m_inputs.fill(row);
    m_iDL->setChecked(row.value(QStringLiteral("dripLedge")).toString() == QLatin1String("Yes"));
    m_iX->setChecked(row.value(QStringLiteral("xBend")).toString() == QLatin1String("Yes"));
}

Record ChaseCoverEditor::design() const {
    Record values = m_inputs.values();
    values.insert(QStringLiteral("dripLedge"), yesNo(m_iDL));
    values.insert(QStringLiteral("xBend"), yesNo(m_iX));
    values.insert(QStringLiteral("holes"), m_member.holes == Holes::Two ? 2 : 1);
    return values;
}

void ChaseCoverEditor::btnSave_clickHandler() {
    ChaseCoverStore store = ChaseCoverStore::openPrivate(Application::instance()->storage());
    const bool twoHoles = m_member.holes == Holes::Two;
    bool saved = false;
    if (m_member.mode == Mode::Create)
        saved = twoHoles ? store.insertTwoHole(design()) : store.insertOneHole(design());
    else
        saved = twoHoles ? store.updateTwoHole(design(), m_id) : store.updateOneHole(design(), m_id);
    if (saved)
        navigator()->push<chaseMain>();
    else
        StorageMessages::saveFailed(this, QString::fromLatin1(ChaseCoverStore::fileName));
}

void ChaseCoverEditor::btnCancel_clickHandler() {
    if (m_member.cancel == Cancel::PushList)
        navigator()->push<chaseMain>();
    else
        navigator()->replace<chaseMain>();
}
