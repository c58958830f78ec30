#include "ui/guides/PoorDraft.h"

PoorDraft::PoorDraft()
    : TroubleshooterPage(QStringLiteral("Poor Draft"), QStringLiteral("PoorDraft")) {}
