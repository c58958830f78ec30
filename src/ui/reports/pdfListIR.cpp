#include "ui/reports/pdfListIR.h"

#include "platform/view/Assets.h"

#include <QHBoxLayout>
#include <QLabel>

pdfListIR::pdfListIR(const Record& row, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(12);
    auto* label = new QLabel(row.value(QStringLiteral("name")).toString());
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 20px;"));
    line->addWidget(label, 1, Qt::AlignVCenter);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(40, 40);
    icon->setPixmap(
        assetPixmap(QStringLiteral("icons/pdf.png")).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    line->addWidget(icon, 0, Qt::AlignVCenter);
    setMinimumHeight(56);
}
