#include "ui/calculators/myIRoil.h"

#include "core/calculators/Numbers.h"

#include <QHBoxLayout>
#include <QLabel>

myIRoil::myIRoil(const Record& row, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    auto* nameLabel = new QLabel;
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    auto* compLabel = new QLabel;
    compLabel->setObjectName(QStringLiteral("compLabel"));
    compLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (row.contains(QStringLiteral("Liner")))
        nameLabel->setText(Numbers::fieldText(row.value(QStringLiteral("Liner"))) + QStringLiteral(" in."));
    if (row.contains(QStringLiteral("returnData")))
        compLabel->setText(Numbers::fieldText(row.value(QStringLiteral("returnData"))));
    layout->addWidget(nameLabel, 1);
    layout->addWidget(compLabel, 1);
    setMinimumHeight(56);
}
