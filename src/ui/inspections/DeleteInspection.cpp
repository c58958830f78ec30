#include "ui/inspections/DeleteInspection.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/Logging.h"
#include "platform/view/Application.h"
#include "ui/shell/Chrome.h"

DeleteInspection::DeleteInspection()
    : DeletionConfirmation(QStringLiteral("Delete this inspection with its customer record, all of its findings "
                                          "and photos?"),
                           QStringLiteral("btnConfirmed")) {
    setTitle(QStringLiteral("Confirmation"));
    Chrome::menuWithoutButton(this);
}

void DeleteInspection::creationComplete() {
    showName(data().value(QStringLiteral("Name")).toString());
}

bool DeleteInspection::deleteConfirmed() {
    const qint64 id = InspectionRecord::id(data());
    showStatus(QStringLiteral("Deleting...Pictures"));
    InspectionStore store(Application::instance()->storage());
    bool ok = false;
    const QList<Record> findings = store.findingImages(id, &ok);
    if (ok)
        onResult(findings, id);

    showStatus(QStringLiteral("Deleting...Records"));
    if (!store.deleteFindings(id))
        return false;
    showStatus(QStringLiteral("Finish Deleting...Inspection"));
    return store.deleteInspection(id);
}

void DeleteInspection::onResult(const QList<Record>& findings, qint64 id) {
    // An inspection without findings leaves the photo store as it is.
    if (findings.isEmpty())
        return;
    const PhotoStore photos(Application::instance()->storage());
    for (const Record& finding : findings) {
        const QVariant image = finding.value(QStringLiteral("image"));
        if (!image.isNull() && !photos.remove(id, image.toString()))
            qCWarning(lcUi) << "the photo" << image.toString() << "of the deleted inspection stays behind unused";
    }
    // The rows are gone; a photo that cannot be removed only stays behind unused.
    if (!photos.removeFolder(id))
        qCWarning(lcUi) << "the photo folder of the deleted inspection" << id << "stays behind unused";
}
