#include "ui/chasecovers/deleteChaseCover.h"

#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/chasecovers/chaseMain.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

deleteChaseCover::deleteChaseCover()
    : m_name(new QLabel) {
    setTitle(QStringLiteral("Delete Chase Cover"));
    Chrome::noViewChrome(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* question = new QLabel(QStringLiteral("This chase cover design will be deleted for good:"));
    question->setWordWrap(true);
    page->column()->addWidget(question);
    m_name->setObjectName(QStringLiteral("lblName"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_name->setProperty("heading", true);
    page->column()->addWidget(m_name);
    page->column()->addSpacing(16);
    auto* btnConfirmDelete = new QPushButton(QStringLiteral("Delete"));
    btnConfirmDelete->setObjectName(QStringLiteral("btnConfirmDelete"));
    makeDestructive(btnConfirmDelete);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    page->column()->addWidget(btnConfirmDelete);
    page->column()->addWidget(btnCancel);
    page->column()->addStretch(1);
    addElement(page);

    connect(btnConfirmDelete, &QPushButton::clicked, this, &deleteChaseCover::btnConfirmDelete_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, &deleteChaseCover::btnCancel_clickHandler);
}

void deleteChaseCover::creationComplete() {
    m_name->setText(data().value(QStringLiteral("refName")).toString());
}

void deleteChaseCover::btnConfirmDelete_clickHandler() {
    ChaseCoverStore::openPrivate(Application::instance()->storage()).removeCover(data().value(QStringLiteral("ID")));
    navigator()->replace<chaseMain>();
}

void deleteChaseCover::btnCancel_clickHandler() {
    navigator()->pop();
}
