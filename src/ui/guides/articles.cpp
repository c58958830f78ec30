#include "ui/guides/articles.h"

#include "platform/view/Assets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

articles::articles(const Record& row, QWidget* parent)
    : QWidget(parent) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(12);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* label = new QLabel(row.value(QStringLiteral("sName")).toString());
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 20px;"));
    texts->addWidget(label);
    auto* message = new QLabel(row.value(QStringLiteral("sMess")).toString());
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("font-size: 14px; color: #4A4A4A;"));
    texts->addWidget(message);
    line->addLayout(texts, 1);

    auto* decoration = new QLabel;
    decoration->setObjectName(QStringLiteral("decoration"));
    decoration->setFixedSize(48, 48);
    decoration->setPixmap(
        assetPixmap(QStringLiteral("icons/guides.png")).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    line->addWidget(decoration, 0, Qt::AlignVCenter);
    setMinimumHeight(72);
}
