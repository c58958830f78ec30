#include "ui/jobsheets/jsOther.h"

jsOther::jsOther()
    : JobSheetSection(QStringLiteral("Other"),
                      {
                          toggle("togCap", "rCap", "cap", "Replace Cap", SwitchForm::YesNo),
                          toggle("togRt", "rTiles", "tiles", "Remove Tiles", SwitchForm::YesNo),
                          toggle("togCC", "coat", "coat", "Crown Coat", SwitchForm::YesNo),
                          toggle("togWP", "proof", "proof", "Water Proofing", SwitchForm::YesNo),
                      }) {}
