#include "ui/guides/TroubleshooterPage.h"

#include "platform/controls/Page.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TroubleshooterPage::TroubleshooterPage(const QString& title, const QString& text) {
    setTitle(title);
    Chrome::standard(this);
    auto* page = new Page;
    m_column = page->column();
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("txtPage"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setStyleSheet(QStringLiteral("font-size: 18px;"));
    m_column->addWidget(label);
    m_column->addStretch(1);
    addElement(page);
}

void TroubleshooterPage::addLinkButton(const QString& id, const QString& caption, std::function<void()> onClick) {
    auto* button = new QPushButton(caption);
    button->setObjectName(id);
    button->setMinimumHeight(56);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    m_column->insertWidget(m_column->count() - 1, button);
}
