#include "ui/jobsheets/jsOther.h"

jsOther::jsOther()
    : JobSheetSection(QStringLiteral("Other"),
                      {
                          toggle(QStringLiteral("togCap"), QStringLiteral("rCap"), QStringLiteral("cap"),
                                 QStringLiteral("Replace Cap"), SwitchForm::YesNo),
                          toggle(QStringLiteral("togRt"), QStringLiteral("rTiles"), QStringLiteral("tiles"),
                                 QStringLiteral("Remove Tiles"), SwitchForm::YesNo),
                          toggle(QStringLiteral("togCC"), QStringLiteral("coat"), QStringLiteral("coat"),
                                 QStringLiteral("Crown Coat"), SwitchForm::YesNo),
                          toggle(QStringLiteral("togWP"), QStringLiteral("proof"), QStringLiteral("proof"),
                                 QStringLiteral("Water Proofing"), SwitchForm::YesNo),
                      }) {}
