#include "ui/jobsheets/jsNotes.h"

jsNotes::jsNotes()
    : JobSheetSection(QStringLiteral("Notes"), {
                                                   area(QStringLiteral("notes"), QStringLiteral("addNotes"),
                                                        QStringLiteral("notes"), QStringLiteral("Notes")),
                                               }) {}
