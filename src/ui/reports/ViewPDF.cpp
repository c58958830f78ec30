#include "ui/reports/ViewPDF.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/ExportLoginsPDF.h"
#include "ui/shell/Chrome.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ViewPDF::ViewPDF() {
    setTitle(QStringLiteral("View PDF"));
    Chrome::backOnly(this);

    auto* page = new Page;
    auto* icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        assetPixmap(QStringLiteral("icons/pdf.png")).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    page->column()->addWidget(icon);
    lblFile = new QLabel;
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setAlignment(Qt::AlignCenter);
    lblFile->setWordWrap(true);
    setTextLook(lblFile, TextLook::Heading);
    page->column()->addWidget(lblFile);
    page->column()->addSpacing(16);

    auto* email = new QPushButton(QStringLiteral("Email Report"));
    email->setObjectName(QStringLiteral("btnEmail"));
    makePrimary(email);
    connect(email, &QPushButton::clicked, this, &ViewPDF::btnEmail_clickHandler);
    page->column()->addWidget(email);
    auto* remove = new QPushButton(QStringLiteral("Delete Report"));
    remove->setObjectName(QStringLiteral("btnDelete"));
    makeDestructive(remove);
    connect(remove, &QPushButton::clicked, this, &ViewPDF::btnDelete_clickHandler);
    page->column()->addWidget(remove);
    page->column()->addStretch(1);
    addElement(page);
}

void ViewPDF::creationComplete() {
    pdf = data().value(QStringLiteral("file")).toString();
    lblFile->setText(QFileInfo(pdf).fileName());
}

void ViewPDF::btnEmail_clickHandler() {
    navigator()->push<ExportLoginsPDF>({{QStringLiteral("file"), pdf}});
}

void ViewPDF::btnDelete_clickHandler() {
    // Only the report this screen was given, and only when it is a plain file.
    if (QFileInfo(pdf).isFile())
        QFile::remove(pdf);
    navigator()->pop();
}
