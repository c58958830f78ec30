#include "ui/account/UploadAlert.h"

#include "platform/controls/BusyIndicator.h"
#include "platform/view/View.h"

#include <QLabel>
#include <QVBoxLayout>

UploadAlert::UploadAlert() {
    setObjectName(QStringLiteral("UploadAlert"));
    setFixedSize(side, side);
    setStyleSheet(QStringLiteral("QFrame#UploadAlert { background: #8D8787; border: 3px solid #FF0000; "
                                 "border-radius: 15px; } QLabel { color: #FFFFFF; font-size: 20px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addStretch(1);
    biUpload = new BusyIndicator(nullptr, 64);
    biUpload->setObjectName(QStringLiteral("biUpload"));
    column->addWidget(biUpload, 0, Qt::AlignHCenter);
    lblFiles = new QLabel(QStringLiteral("Preparing..."));
    lblFiles->setObjectName(QStringLiteral("lblFiles"));
    lblProgress = new QLabel(QStringLiteral("0% / 100%"));
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    for (QLabel* label : {lblFiles, lblProgress}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addStretch(1);
}

int UploadAlert::showOn(View* host) {
    auto* box = new UploadAlert;
    const int index = host->numElements();
    box->move(host->body()->width() / 2 - side / 2, host->body()->height() / 2 - side / 2);
    host->addElementAt(box, index, View::Placement::Free);
    return index;
}

QString UploadAlert::percentText(qint64 sent, qint64 total) {
    const qint64 percent = total > 0 ? sent * 100 / total : 0;
    return QString::number(percent) + QStringLiteral("% / 100%");
}
