#include "ui/guides/DUGFix.h"

DUGFix::DUGFix()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Fixing It"), QStringLiteral("DUGFix")) {}
