#include "ui/jobsheets/jsScaff.h"

jsScaff::jsScaff()
    : JobSheetSection(
          QStringLiteral("Roof / Scaffolding"),
          {
              text(QStringLiteral("rp"), QStringLiteral("rp"), QStringLiteral("rp"), QStringLiteral("Roof Pitch")),
              text(QStringLiteral("rt1"), QStringLiteral("rt"), QStringLiteral("rt"),
                   QStringLiteral("Roof Shingle Type")),
              text(QStringLiteral("ll"), QStringLiteral("ll"), QStringLiteral("ll"), QStringLiteral("Long Ladders?")),
              area(QStringLiteral("sd"), QStringLiteral("scNotes"), QStringLiteral("sc"),
                   QStringLiteral("Special Notes")),
          }) {}
