#include "ui/jobsheets/Fireplace.h"

Fireplace::Fireplace()
    : JobSheetSection(QString(), {
                                     text("txtOpening", "fOpening", "fo", "Opening Size"),
                                     text("txtCL", "fcl", "fcl", "Length to Bottom Tile"),
                                     area("txtExplain", "fnotes", "fnotes", "Narrow or Change?"),
                                 }) {}
