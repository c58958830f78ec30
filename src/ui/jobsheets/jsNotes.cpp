#include "ui/jobsheets/jsNotes.h"

jsNotes::jsNotes()
    : JobSheetSection(QStringLiteral("Notes"), {
                                                   area("notes", "addNotes", "notes", "Notes"),
                                               }) {}
