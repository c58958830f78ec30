#include "ui/jobsheets/jsDampers.h"

namespace {
// The damper sizes in list order; there are no 5, 5.5, 11, 12 or 14 inch round dampers.
const QStringList flueSizes{QStringLiteral("N/A"),        QStringLiteral("8 x 8"),      QStringLiteral("8 x 12"),
                            QStringLiteral("12 x 12"),    QStringLiteral("13 x 13"),    QStringLiteral("13 x 17"),
                            QStringLiteral("8 x 17"),     QStringLiteral("17 x 17"),    QStringLiteral("24 x 24"),
                            QStringLiteral("6in. Round"), QStringLiteral("7in. Round"), QStringLiteral("8in. Round"),
                            QStringLiteral("9in. Round"), QStringLiteral("10in. Round")};
} // namespace

jsDampers::jsDampers()
    : JobSheetSection(QStringLiteral("Dampers"),
                      {
                          list(QStringLiteral("d1"), QStringLiteral("d1s"), QStringLiteral("d1"),
                               QStringLiteral("Damper 1 Size"), flueSizes),
                          list(QStringLiteral("d2"), QStringLiteral("d2s"), QStringLiteral("d2"),
                               QStringLiteral("Damper 2 Size"), flueSizes),
                          list(QStringLiteral("d3"), QStringLiteral("d3s"), QStringLiteral("d3"),
                               QStringLiteral("Damper 3 Size"), flueSizes),
                      }) {}
