#include "ui/inspections/InsNoAlert.h"

#include <QLabel>
#include <QVBoxLayout>

InsNoAlert::InsNoAlert(QWidget* parent)
    : Card(parent) {
    setObjectName(QStringLiteral("InsNoAlert"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* notice = new QLabel(QStringLiteral("No inspections yet.\nTap \"New Inspection\" to enter the first "
                                             "customer."));
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
}
