#include "ui/reports/InspectionPDFList.h"

#include "platform/controls/EmptyHint.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "ui/reports/ViewPDF.h"
#include "ui/reports/pdfListIR.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QFileInfo>

InspectionPDFList::InspectionPDFList() {
    setTitle(QStringLiteral("Inspection PDFs"));
    Chrome::backOnly(this, QStringLiteral("btnBack"));
    fileList = new ItemList;
    fileList->setObjectName(QStringLiteral("fileList"));
    fileList->setRenderer([](const Record& row, int) { return new pdfListIR(row); });
    connect(fileList, &ItemList::changed, this, &InspectionPDFList::fileList_changeHandler);
    EmptyHint::attach(fileList, QStringLiteral("No saved reports yet. A report is kept here once you create it "
                                               "from an inspection's Email button."));
    addElement(fileList);
}

void InspectionPDFList::creationComplete() {
    const Storage& storage = Application::instance()->storage();
    const QString dir = QString::fromLatin1(folder);
    if (!storage.makeDirectory(Storage::Root::Shared, dir))
        StorageMessages::setupFailed(this, dir);
    QList<Record> rows;
    for (const QString& name : storage.list(Storage::Root::Shared, dir))
        rows.append({{QStringLiteral("name"), name}});
    fileList->setRows(rows);
}

void InspectionPDFList::fileList_changeHandler(int index) {
    const Storage& storage = Application::instance()->storage();
    const QString dir = QString::fromLatin1(folder);
    const QString name = fileList->rows().value(index).value(QStringLiteral("name")).toString();
    const QString path = storage.path(Storage::Root::Shared, dir + QLatin1Char('/') + name);
    if (!name.isEmpty() && QFileInfo(path).isFile())
        navigator()->push<ViewPDF>({{QStringLiteral("file"), path}});
}
