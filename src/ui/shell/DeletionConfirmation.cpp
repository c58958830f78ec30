#include "ui/shell/DeletionConfirmation.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

DeletionConfirmation::DeletionConfirmation(const QString& question, const QString& confirmButtonId)
    : m_lblName(new QLabel) {
    auto* page = new Page;
    QVBoxLayout* column = page->column();
    auto* label = new QLabel(question);
    label->setObjectName(QStringLiteral("lblQuestion"));
    label->setWordWrap(true);
    column->addWidget(label);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblName->setTextFormat(Qt::PlainText);
    m_lblName->setWordWrap(true);
    setTextLook(m_lblName, TextLook::Heading);
    column->addWidget(m_lblName);
    column->addSpacing(16);

    auto* buttons = new QHBoxLayout;
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setIcon(assetIcon(QStringLiteral("assets/x.png")));
    connect(m_btnCancel, &QPushButton::clicked, this, &DeletionConfirmation::btnCancel_clickHandler);
    auto* confirm = new QPushButton(QStringLiteral("Delete"));
    confirm->setObjectName(confirmButtonId);
    confirm->setIcon(assetIcon(QStringLiteral("assets/check.png")));
    makeDestructive(confirm);
    connect(confirm, &QPushButton::clicked, this, &DeletionConfirmation::btnConfirmed_clickHandler);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);

    m_ind = new QProgressBar;
    m_ind->setObjectName(QStringLiteral("ind"));
    m_ind->setRange(0, 0);
    m_ind->setTextVisible(false);
    m_ind->hide();
    column->addWidget(m_ind);
    m_lblStatus = new QLabel;
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->hide();
    column->addWidget(m_lblStatus);
    column->addStretch(1);
    addElement(page);
}

void DeletionConfirmation::showName(const QString& name) {
    m_lblName->setText(name);
}

void DeletionConfirmation::deleted() {
    navigator()->pop();
}

void DeletionConfirmation::showStatus(const QString& status) {
    m_lblStatus->setText(status);
}

void DeletionConfirmation::btnConfirmed_clickHandler() {
    m_ind->show();
    m_lblStatus->show();
    m_btnCancel->setEnabled(false);
    if (deleteConfirmed())
        deleted();
}

void DeletionConfirmation::btnCancel_clickHandler() {
    navigator()->pop();
}
