#include "ui/jobsheets/jsDelete.h"

#include "core/jobsheets/JobSheetStore.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

jsDelete::jsDelete()
    : m_lblName(new QLabel) {
    setTitle(QStringLiteral("Delete Job Sheet?"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    auto* question = new QLabel(QStringLiteral("This job sheet will be deleted for good:"));
    question->setWordWrap(true);
    page->column()->addWidget(question);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblName->setTextFormat(Qt::PlainText);
    m_lblName->setWordWrap(true);
    m_lblName->setProperty("heading", true);
    page->column()->addWidget(m_lblName);
    page->column()->addSpacing(16);

    auto* btnOk = new QPushButton(QStringLiteral("Delete"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    makeDestructive(btnOk);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    page->column()->addWidget(btnOk);
    page->column()->addWidget(btnCancel);
    page->column()->addStretch(1);
    addElement(page);

    connect(btnOk, &QPushButton::clicked, this, &jsDelete::DeleteJobSheet);
    connect(btnCancel, &QPushButton::clicked, this, &jsDelete::btnCancel_clickHandler);
}

Record jsDelete::returnObject() const {
    const Record row = data();
    return {{"id", row.value("id")}, {"Address", row.value("Address")}, {"phone", row.value("phone")}};
}

void jsDelete::creationComplete() {
    returnNewData();
}

void jsDelete::returnNewData() {
    const Record row = JobSheetStore::openPrivate(Application::instance()->storage()).readOne(data().value("id"));
    m_lblName->setText(row.value(QStringLiteral("cName")).toString());
}

void jsDelete::DeleteJobSheet() {
    JobSheetStore::openPrivate(Application::instance()->storage()).remove(data().value("id"));
    navigator()->pop();
}

void jsDelete::btnCancel_clickHandler() {
    navigator()->pop();
}
