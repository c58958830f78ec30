#include "ui/calculators/ChartPicker.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "platform/view/View.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ChartPicker {

void build(View* view, const QString& guidance, const QList<Choice>& choices, bool withPicture) {
    auto* page = new Page;
    if (withPicture) {
        auto* picture = new QLabel;
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(assetPixmap(QStringLiteral("assets/product259913.jpg")));
        page->column()->addWidget(picture);
    }
    auto* text = new QLabel(guidance);
    text->setWordWrap(true);
    page->column()->addWidget(text);
    for (const Choice& choice : choices) {
        auto* button = new QPushButton(choice.caption);
        button->setObjectName(choice.id);
        button->setMinimumHeight(56);
        QObject::connect(button, &QPushButton::clicked, view, choice.onTap);
        page->column()->addWidget(button);
    }
    page->column()->addStretch(1);
    view->addElement(page);
}

} // namespace ChartPicker
