#include "ui/jobsheets/FlueDetails.h"

namespace {
// The flue sizes in list order; the position is what the sheet stores.
const QStringList flueSizes{
    QStringLiteral("N/A"),         QStringLiteral("8 x 8"),        QStringLiteral("8 x 12"),
    QStringLiteral("12 x 12"),     QStringLiteral("13 x 13"),      QStringLiteral("13 x 17"),
    QStringLiteral("8 x 17"),      QStringLiteral("17 x 17"),      QStringLiteral("24 x 24"),
    QStringLiteral("5in. Round"),  QStringLiteral("5.5in. Round"), QStringLiteral("6in. Round"),
    QStringLiteral("7in. Round"),  QStringLiteral("8in. Round"),   QStringLiteral("9in. Round"),
    QStringLiteral("10in. Round"), QStringLiteral("11in. Round"),  QStringLiteral("12in. Round"),
    QStringLiteral("14in. Round")};
const QStringList Appliances{QStringLiteral("N/A"), QStringLiteral("Fireplace"), QStringLiteral("Woodstove"),
                             QStringLiteral("Heater")};
} // namespace

FlueDetails::FlueDetails()
    : JobSheetSection(
          QString(),
          {
              list(QStringLiteral("cmbo1"), QStringLiteral("f1s"), QStringLiteral("f1s"), QStringLiteral("Flue 1 Size"),
                   flueSizes),
              text(QStringLiteral("h1"), QStringLiteral("f1h"), QStringLiteral("f1h"), QStringLiteral("Flue 1 Height")),
              list(QStringLiteral("cmbo1a"), QStringLiteral("f1a"), QStringLiteral("f1a"),
                   QStringLiteral("Flue 1 Appliance"), Appliances),
              list(QStringLiteral("cmbo2"), QStringLiteral("f2s"), QStringLiteral("f2s"), QStringLiteral("Flue 2 Size"),
                   flueSizes),
              text(QStringLiteral("h2"), QStringLiteral("f2h"), QStringLiteral("f2h"), QStringLiteral("Flue 2 Height")),
              list(QStringLiteral("cmbo2a"), QStringLiteral("f2a"), QStringLiteral("f2a"),
                   QStringLiteral("Flue 2 Appliance"), Appliances),
              list(QStringLiteral("cmbo3"), QStringLiteral("f3s"), QStringLiteral("f3s"), QStringLiteral("Flue 3 Size"),
                   flueSizes),
              text(QStringLiteral("h3"), QStringLiteral("f3h"), QStringLiteral("f3h"), QStringLiteral("Flue 3 Height")),
              list(QStringLiteral("cmbo3a"), QStringLiteral("f3a"), QStringLiteral("f3a"),
                   QStringLiteral("Flue 3 Appliance"), Appliances),
              toggle(QStringLiteral("togPlacement"), QStringLiteral("cplacement"), QStringLiteral("cp"),
                     QStringLiteral("Chimney Placement"), SwitchForm::InsideOutside),
          }) {}
