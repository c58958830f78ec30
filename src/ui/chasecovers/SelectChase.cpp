#include "ui/chasecovers/SelectChase.h"

#include "platform/controls/Page.h"
#include "platform/view/Navigator.h"
#include "ui/chasecovers/create1Hole.h"
#include "ui/chasecovers/create2Hole.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SelectChase::SelectChase() {
    setTitle(QStringLiteral("Select Number of Holes"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    auto* question = new QLabel(QStringLiteral("How many flues pass through the new chase cover?"));
    question->setWordWrap(true);
    page->column()->addWidget(question);
    auto* btn1Hole = new QPushButton(QStringLiteral("One Hole"));
    btn1Hole->setObjectName(QStringLiteral("btn1Hole"));
    auto* btn2Hole = new QPushButton(QStringLiteral("Two Holes"));
    btn2Hole->setObjectName(QStringLiteral("btn2Hole"));
    page->column()->addWidget(btn1Hole);
    page->column()->addWidget(btn2Hole);
    page->column()->addStretch(1);
    addElement(page);

    connect(btn1Hole, &QPushButton::clicked, this, [this] { navigator()->push<create1Hole>(); });
    connect(btn2Hole, &QPushButton::clicked, this, [this] { navigator()->push<create2Hole>(); });
}
