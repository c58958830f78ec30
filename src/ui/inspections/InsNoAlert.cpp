#include "ui/inspections/InsNoAlert.h"

#include "ui/inspections/CardStyle.h"

#include <QLabel>
#include <QVBoxLayout>

InsNoAlert::InsNoAlert(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("InsNoAlert"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("card"));
    CardStyle::markAsCard(box);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* notice = new QLabel(QStringLiteral("No inspections yet.\nTap \"New Inspection\" to enter the first "
                                             "customer."));
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
    outer->addWidget(box);
}
