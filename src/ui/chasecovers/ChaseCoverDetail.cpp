#include "ui/chasecovers/ChaseCoverDetail.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "ui/chasecovers/deleteChaseCover.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChaseCoverDetail::ChaseCoverDetail(const Member& member)
    : m_member(member) {
    setTitle(QStringLiteral("Chase Cover"));
    Chrome::backOnly(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    QLabel* img = pictureLabel(QString::fromLatin1(member.picture), 440);
    img->setObjectName(QStringLiteral("img"));
    page->column()->addWidget(img);

    auto* form = new QFormLayout;
    for (const Value& value : member.values) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(value.column));
        label->setTextFormat(Qt::PlainText);
        auto* caption = new QLabel(QString::fromLatin1(value.caption));
        setTextLook(caption, TextLook::Secondary);
        const QLatin1String column(value.column);
        if (column == QLatin1String("dripLedge") || column == QLatin1String("xBend")) {
            form->addRow(caption, label);
        } else {
            // Every dimension of the drawing is in inches.
            auto* withUnit = new QHBoxLayout;
            withUnit->addWidget(label);
            auto* unit = new QLabel(QStringLiteral("in."));
            setTextLook(unit, TextLook::Secondary);
            withUnit->addWidget(unit);
            withUnit->addStretch(1);
            form->addRow(caption, withUnit);
        }
        m_values << label;
    }
    auto* values = new QHBoxLayout;
    values->addLayout(form, 1);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("brantwickIcon"));
    icon->setAlignment(Qt::AlignRight | Qt::AlignTop);
    icon->setPixmap(assetPixmap(QStringLiteral("assets/brantwickIcon.png")));
    values->addWidget(icon, 0, Qt::AlignTop);
    page->column()->addLayout(values);
    page->column()->addSpacing(8);

    const struct {
        const char* id;
        const char* caption;
        void (ChaseCoverDetail::*handler)();
    } buttons[] = {
        {"btnModify", "Modify", &ChaseCoverDetail::btnModify_clickHandler},
        {"btnDelete", "Delete", &ChaseCoverDetail::btnDelete_clickHandler},
        {"btnOrder", "Order / Quote", &ChaseCoverDetail::btnOrder_clickHandler},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption));
        button->setObjectName(QString::fromLatin1(b.id));
        connect(button, &QPushButton::clicked, this, b.handler);
        page->column()->addWidget(button);
        if (b.handler == &ChaseCoverDetail::btnDelete_clickHandler)
            makeDestructive(button);
        if (b.handler == &ChaseCoverDetail::btnOrder_clickHandler)
            makePrimary(button);
    }
    page->column()->addStretch(1);
    addElement(page);
}

void ChaseCoverDetail::creationComplete() {
    const Record row = data();
    const QString name = row.value(QStringLiteral("refName")).toString();
    if (!name.isEmpty())
        setTitle(name);
    for (int i = 0; i < m_values.size(); ++i)
        m_values.at(i)->setText(row.value(QString::fromLatin1(m_member.values.at(i).column)).toString());
}

void ChaseCoverDetail::btnModify_clickHandler() {
    navigator()->push(m_member.editor, data());
}

void ChaseCoverDetail::btnDelete_clickHandler() {
    navigator()->push<deleteChaseCover>(Record{{QStringLiteral("refName"), data().value(QStringLiteral("refName"))},
                                               {QStringLiteral("ID"), data().value(QStringLiteral("ID"))}});
}

void ChaseCoverDetail::btnOrder_clickHandler() {
    navigator()->push(m_member.order, data());
}
