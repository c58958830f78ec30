#include "ui/inspections/inspectionComponents.h"

#include "core/inspections/Checklists.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "platform/controls/TextInput.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/inspections/ChecklistScreens.h"
#include "ui/shell/Chrome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QList<Record> partRows() {
    QList<Record> rows;
    for (const ComponentType& type : Checklists::types())
        rows.append({{QStringLiteral("label"), type.pickerText}, {QStringLiteral("data"), type.pickerText}});
    return rows;
}
} // namespace

inspectionComponents::inspectionComponents() {
    setTitle(QStringLiteral("Inspection Parts"));
    Chrome::standard(this);

    auto* page = new Page;
    QVBoxLayout* column = page->column();
    column->addWidget(new QLabel(QStringLiteral("Component type:")));
    m_cmboPart = new DropDownList(QStringLiteral("cmboPart"));
    m_cmboPart->setPrompt(QStringLiteral("Choose a component type"));
    m_cmboPart->setRows(partRows());
    column->addWidget(m_cmboPart);
    column->addSpacing(8);
    column->addWidget(new QLabel(QStringLiteral("Component name:")));
    m_tiCompName = new TextInput;
    m_tiCompName->setObjectName(QStringLiteral("tiCompName"));
    m_tiCompName->setPrompt(QStringLiteral("e.g. Basement Flue"));
    connect(m_tiCompName, &QLineEdit::textEdited, this, &inspectionComponents::EnableAdd);
    column->addWidget(m_tiCompName);
    column->addSpacing(16);

    auto* buttons = new QHBoxLayout;
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setIcon(assetIcon(QStringLiteral("assets/x.png")));
    connect(btnCancel, &QPushButton::clicked, this, &inspectionComponents::btnCancel_clickHandler);
    m_btnAdd = new QPushButton(QStringLiteral("Add Component"));
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnAdd->setIcon(assetIcon(QStringLiteral("assets/check.png")));
    makePrimary(m_btnAdd);
    m_btnAdd->setEnabled(false);
    connect(m_btnAdd, &QPushButton::clicked, this, &inspectionComponents::btnAdd_clickHandler);
    buttons->addWidget(btnCancel);
    buttons->addWidget(m_btnAdd);
    column->addLayout(buttons);
    column->addStretch(1);
    addElement(page);
}

void inspectionComponents::initialize() {
    if (hasReturnNotice())
        navigator()->pop();
}

void inspectionComponents::EnableAdd() {
    m_btnAdd->setEnabled(true);
}

void inspectionComponents::btnAdd_clickHandler() {
    const Record next{{QStringLiteral("userData"), data()}, {QStringLiteral("PartName"), m_tiCompName->text()}};
    ChecklistScreens::push(*navigator(), m_cmboPart->selectedIndex(), next);
}

void inspectionComponents::btnCancel_clickHandler() {
    navigator()->pop();
}
