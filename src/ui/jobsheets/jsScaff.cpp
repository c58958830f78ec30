#include "ui/jobsheets/jsScaff.h"

jsScaff::jsScaff()
    : JobSheetSection(QStringLiteral("Roof / Scaffolding"), {
                                                                text("rp", "rp", "rp", "Roof Pitch"),
                                                                text("rt1", "rt", "rt", "Roof Shingle Type"),
                                                                text("ll", "ll", "ll", "Long Ladders?"),
                                                                area("sd", "scNotes", "sc", "Special Notes"),
                                                            }) {}
