#include "ui/jobsheets/JobSheetIR.h"

#include <QHBoxLayout>
#include <QLabel>

JobSheetIR::JobSheetIR(const Record& row, QWidget* parent)
    : QWidget(parent) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    const QString name = row.value(QStringLiteral("cName")).toString();
    const QString phone = row.value(QStringLiteral("phone")).toString();
    auto* label = new QLabel(phone.isEmpty() ? name : name + QStringLiteral("  \u2014  ") + phone);
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 20px;"));
    line->addWidget(label, 1);
    setMinimumHeight(56);
}
