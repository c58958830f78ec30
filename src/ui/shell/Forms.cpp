#include "ui/shell/Forms.h"

#include "platform/controls/Page.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "ui/chasecovers/chaseMain.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/jobsheets/JobSheetMain.h"
#include "ui/reports/InspectionPDFList.h"
#include "ui/reports/businessInfoMain.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Forms::Forms() {
    setTitle(QStringLiteral("Interactive Forms"));
    Chrome::standard(this);

    auto* page = new Page;
    page->column()->addWidget(pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 360));
    page->column()->addSpacing(8);

    const struct {
        const char* id;
        const char* caption;
        void (Forms::*handler)();
    } buttons[] = {
        {"btnInspections", "Inspections", &Forms::btnInspections_clickHandler},
        {"btnInspectionPDFs", "Inspection PDFs", &Forms::btnInspectionPDFs_clickHandler},
        {"btnChaseCovers", "Chase Covers", &Forms::btnChaseCovers_clickHandler},
        {"btnJobInfo", "Job Sheets", &Forms::btnJobInfo_clickHandler},
        {"btnBusinessInfo", "Business Info", &Forms::btnBInfo_clickHandler},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption));
        button->setObjectName(QString::fromLatin1(b.id));
        connect(button, &QPushButton::clicked, this, b.handler);
        page->column()->addWidget(button);
    }
    page->column()->addStretch(1);
    addElement(page);
}

void Forms::btnInspections_clickHandler() {
    navigator()->push<InspectionMain>();
}

void Forms::btnInspectionPDFs_clickHandler() {
    navigator()->push<InspectionPDFList>();
}

void Forms::btnChaseCovers_clickHandler() {
    navigator()->push<chaseMain>();
}

void Forms::btnJobInfo_clickHandler() {
    navigator()->push<JobSheetMain>();
}

void Forms::btnBInfo_clickHandler() {
    navigator()->push<businessInfoMain>();
}
