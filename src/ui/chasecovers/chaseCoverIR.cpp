#include "ui/chasecovers/chaseCoverIR.h"

#include <QHBoxLayout>
#include <QLabel>

chaseCoverIR::chaseCoverIR(const Record& row, QWidget* parent)
    : QWidget(parent) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 8, 12, 8);
    auto* label = new QLabel(row.value(QStringLiteral("refName")).toString());
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 20px;"));
    line->addWidget(label, 1);
    setMinimumHeight(56);
}
