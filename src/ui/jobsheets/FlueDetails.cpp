#include "ui/jobsheets/FlueDetails.h"

namespace {
// The flue sizes in list order; the position is what the sheet stores.
const QStringList flueSizes{"N/A",          "8 x 8",       "8 x 12",      "12 x 12",    "13 x 13",
                            "13 x 17",      "8 x 17",      "17 x 17",     "24 x 24",    "5in. Round",
                            "5.5in. Round", "6in. Round",  "7in. Round",  "8in. Round", "9in. Round",
                            "10in. Round",  "11in. Round", "12in. Round", "14in. Round"};
const QStringList Appliances{"N/A", "Fireplace", "Woodstove", "Heater"};
} // namespace

FlueDetails::FlueDetails()
    : JobSheetSection(QString(),
                      {
                          list("cmbo1", "f1s", "f1s", "Flue 1 Size", flueSizes),
                          text("h1", "f1h", "f1h", "Flue 1 Height"),
                          list("cmbo1a", "f1a", "f1a", "Flue 1 Appliance", Appliances),
                          list("cmbo2", "f2s", "f2s", "Flue 2 Size", flueSizes),
                          text("h2", "f2h", "f2h", "Flue 2 Height"),
                          list("cmbo2a", "f2a", "f2a", "Flue 2 Appliance", Appliances),
                          list("cmbo3", "f3s", "f3s", "Flue 3 Size", flueSizes),
                          text("h3", "f3h", "f3h", "Flue 3 Height"),
                          list("cmbo3a", "f3a", "f3a", "Flue 3 Appliance", Appliances),
                          toggle("togPlacement", "cplacement", "cp", "Chimney Placement", SwitchForm::InsideOutside),
                      }) {}
