#include "ui/jobsheets/jsDelete.h"

#include "core/jobsheets/JobSheetStore.h"
#include "platform/view/Application.h"
#include "ui/shell/Chrome.h"

jsDelete::jsDelete()
    : DeletionConfirmation(QStringLiteral("This job sheet will be deleted for good:"), QStringLiteral("btnOk")) {
    setTitle(QStringLiteral("Delete Job Sheet?"));
    Chrome::noViewChrome(this);
}

Record jsDelete::returnObject() const {
    const Record row = data();
    return {{QStringLiteral("id"), row.value(QStringLiteral("id"))},
            {QStringLiteral("Address"), row.value(QStringLiteral("Address"))},
            {QStringLiteral("phone"), row.value(QStringLiteral("phone"))}};
}

void jsDelete::creationComplete() {
    returnNewData();
}

void jsDelete::returnNewData() {
    const Record row =
        JobSheetStore::openPrivate(Application::instance()->storage()).readOne(data().value(QStringLiteral("id")));
    showName(row.value(QStringLiteral("cName")).toString());
}

bool jsDelete::deleteConfirmed() {
    return JobSheetStore::openPrivate(Application::instance()->storage()).remove(data().value(QStringLiteral("id")));
}
