#include "ui/chasecovers/deleteChaseCover.h"

#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "ui/chasecovers/chaseMain.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

deleteChaseCover::deleteChaseCover()
    : DeletionConfirmation(QStringLiteral("This chase cover design will be deleted for good:"),
                           QStringLiteral("btnConfirmDelete")) {
    setTitle(QStringLiteral("Delete Chase Cover"));
    Chrome::noViewChrome(this);
    Skins::whiteBack(this);
}

void deleteChaseCover::creationComplete() {
    showName(data().value(QStringLiteral("refName")).toString());
}

bool deleteChaseCover::deleteConfirmed() {
    return ChaseCoverStore::openPrivate(Application::instance()->storage())
        .removeCover(data().value(QStringLiteral("ID")));
}

void deleteChaseCover::deleted() {
    navigator()->replace<chaseMain>();
}
