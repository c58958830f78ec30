#include "ui/guides/TroubleshooterPage.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TroubleshooterPage::TroubleshooterPage(const QString& title, const QString& pageName) {
    setTitle(title);
    Chrome::standard(this);
    auto* page = new Page;
    m_column = page->column();
    const ContentText text = ContentFiles::page(Application::instance()->storage(), pageName);
    auto* label = new QLabel(text.ok() ? text.text : text.error);
    label->setObjectName(QStringLiteral("txtPage"));
    label->setTextFormat(text.ok() ? Qt::RichText : Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setStyleSheet(QStringLiteral("font-size: 18px;"));
    m_column->addWidget(label);
    m_sources = SourcesLine::make(pageName);
    m_column->addWidget(m_sources);
    m_column->addStretch(1);
    addElement(page);
}

void TroubleshooterPage::addLinkButton(const QString& id, const QString& caption, std::function<void()> onClick) {
    auto* button = new QPushButton(caption);
    button->setObjectName(id);
    button->setMinimumHeight(56);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    m_column->insertWidget(m_column->indexOf(m_sources), button);
}
