#include "ui/account/AccountForm.h"

#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/view/Style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace AccountForm {
QLineEdit* addField(Page* page, const char* id, const QString& caption) {
    auto* label = new QLabel(caption);
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(id));
    label->setBuddy(field);
    page->column()->addWidget(label);
    page->column()->addWidget(field);
    return field;
}

QPushButton* addButton(Page* page, const char* id, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(id));
    page->column()->addWidget(button);
    return button;
}

QLabel* addAlert(Page* page, const char* id) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(id));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    page->column()->addWidget(label);
    return label;
}

BusyIndicator* addBusyIndicator(Page* page, const char* id) {
    auto* indicator = new BusyIndicator;
    indicator->setObjectName(QString::fromLatin1(id));
    indicator->setColor(colourOf(Palette::actionBar));
    indicator->hide();
    page->column()->addWidget(indicator, 0, Qt::AlignHCenter);
    return indicator;
}
} // namespace AccountForm
