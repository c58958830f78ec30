#include "ui/shell/PhoneLinkIR.h"

#include "platform/view/Assets.h"

#include <QGridLayout>
#include <QLabel>

namespace {
QLabel* icon(const char* path) {
    auto* label = new QLabel;
    label->setFixedSize(32, 32);
    label->setPixmap(
        assetPixmap(QString::fromLatin1(path)).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

QLabel* text(const char* id, const QString& value, const char* style) {
    auto* label = new QLabel(value);
    label->setObjectName(QString::fromLatin1(id));
    label->setWordWrap(true);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}
} // namespace

PhoneLinkIR::PhoneLinkIR(const Record& entry, QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(rowHeight);
    const QString phone = entry.value(QStringLiteral("phone")).toString();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->addWidget(
        text("lblName", entry.value(QStringLiteral("name")).toString(), "font-size: 20px; font-weight: bold;"), 0, 0, 1,
        2);
    grid->addWidget(icon("icons/phone.png"), 1, 0);
    grid->addWidget(
        text("lblPhone", phone.isEmpty() ? QStringLiteral("No public number listed") : phone, "font-size: 18px;"), 1,
        1);
    grid->addWidget(icon("icons/Traveler.png"), 2, 0);
    grid->addWidget(
        text("lblWebsite", entry.value(QStringLiteral("website")).toString(), "font-size: 14px; color: #0B5CAD;"), 2,
        1);
    grid->setColumnStretch(1, 1);
}
