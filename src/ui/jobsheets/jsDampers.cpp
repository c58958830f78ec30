#include "ui/jobsheets/jsDampers.h"

namespace {
// The damper sizes in list order; there are no 5, 5.5, 11, 12 or 14 inch round dampers.
const QStringList flueSizes{"N/A",        "8 x 8",      "8 x 12",     "12 x 12",    "13 x 13",
                            "13 x 17",    "8 x 17",     "17 x 17",    "24 x 24",    "6in. Round",
                            "7in. Round", "8in. Round", "9in. Round", "10in. Round"};
} // namespace

jsDampers::jsDampers()
    : JobSheetSection(QStringLiteral("Dampers"), {
                                                     list("d1", "d1s", "d1", "Damper 1 Size", flueSizes),
                                                     list("d2", "d2s", "d2", "Damper 2 Size", flueSizes),
                                                     list("d3", "d3s", "d3", "Damper 3 Size", flueSizes),
                                                 }) {}
