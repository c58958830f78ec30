#include "ui/inspections/DeletePart.h"

#include "core/inspections/InspectionRecord.h"
#include "core/inspections/InspectionStore.h"
#include "core/inspections/PhotoStore.h"
#include "platform/Logging.h"
#include "platform/view/Application.h"
#include "ui/shell/Chrome.h"

DeletePart::DeletePart()
    : DeletionConfirmation(QStringLiteral("Delete this component with all of its findings and photos?"),
                           QStringLiteral("btnConfirmed")) {
    setTitle(QStringLiteral("Confirmation"));
    Chrome::menuWithoutButton(this);
}

void DeletePart::creationComplete() {
    showName(data().value(QStringLiteral("PartName")).toString());
}

Record DeletePart::returnObject() const {
    Record back = InspectionRecord::copyFields(data().value(QStringLiteral("userData")).toMap(),
                                               InspectionRecord::contactFields());
    back.insert(QStringLiteral("Skip"), true);
    return back;
}

bool DeletePart::deleteConfirmed() {
    const Storage& storage = Application::instance()->storage();
    const qint64 id = InspectionRecord::id(data().value(QStringLiteral("userData")).toMap());
    const QString partName = data().value(QStringLiteral("PartName")).toString();

    showStatus(QStringLiteral("Deleting...Pictures"));
    InspectionStore store(storage);
    bool ok = false;
    const QList<QVariant> images = store.componentImages(id, partName, &ok);
    if (!ok)
        return false;
    const PhotoStore photos(storage);
    for (const QVariant& image : images)
        // A photo that cannot be removed only stays behind unused.
        if (!image.isNull() && !photos.remove(id, image.toString()))
            qCWarning(lcUi) << "the photo" << image.toString() << "of the deleted component stays behind unused";

    showStatus(QStringLiteral("Deleting...Records"));
    return store.deleteComponent(id, partName);
}
