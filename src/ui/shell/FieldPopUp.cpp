#include "ui/shell/FieldPopUp.h"

#include "platform/controls/TextInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FieldPopUp::FieldPopUp(const Look& look)
    : m_lblSelected(new QLabel)
    , m_tiEntry(new TextInput)
    , m_caret(look.caret) {
    setObjectName(QString::fromLatin1(look.name));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("FieldPopUp { background: %1; border: %2px solid %3; border-radius: %4px; }"
                                 "QLabel#lblSelected { background: transparent; font-size: 18px; font-weight: bold; }")
                      .arg(QString::fromLatin1(look.background))
                      .arg(look.borderWeight)
                      .arg(QString::fromLatin1(look.borderColour))
                      .arg(look.cornerRadius));
    resize(startWidth, startHeight);

    m_lblSelected->setObjectName(QStringLiteral("lblSelected"));
    m_tiEntry->setObjectName(QStringLiteral("tiEntry"));
    switch (look.entry) {
    case Entry::Number:
        m_tiEntry->setInputMethodHints(Qt::ImhPreferNumbers);
        break;
    case Entry::Email:
        m_tiEntry->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        break;
    case Entry::Text:
        break;
    }
    auto* btnAdd = new QPushButton(QStringLiteral("Add"));
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    connect(btnAdd, &QPushButton::clicked, this, &FieldPopUp::btnAdd_clickHandler);
    auto* btnClose = new QPushButton(QStringLiteral("Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &FieldPopUp::btnClose_clickHandler);

    auto* layout = new QVBoxLayout(this);
    const int inset = 8 + look.borderWeight;
    layout->setContentsMargins(inset, inset - 2, inset, inset - 2);
    layout->setSpacing(6);
    layout->addWidget(m_lblSelected);
    layout->addWidget(m_tiEntry);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
}

void FieldPopUp::creationComplete() {
    m_lblSelected->setText(partName);
    m_tiEntry->setText(txt);
    if (m_caret == Caret::AtEnd) {
        m_tiEntry->deselect();
        m_tiEntry->setCursorPosition(int(m_tiEntry->text().size()));
    }
    m_tiEntry->setFocus(Qt::OtherFocusReason);
}

void FieldPopUp::btnAdd_clickHandler() {
    if (pti)
        pti->setText(m_tiEntry->text());
    if (removeMe)
        removeMe();
}

void FieldPopUp::btnClose_clickHandler() {
    if (removeMe)
        removeMe();
}
