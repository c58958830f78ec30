#include "ui/jobsheets/jsMulti.h"

jsMulti::jsMulti()
    : JobSheetSection(
          QStringLiteral("MultiFlue Cap"),
          {
              text(QStringLiteral("A"), QStringLiteral("mcA"), QStringLiteral("A"), QStringLiteral("A")),
              text(QStringLiteral("B"), QStringLiteral("mcB"), QStringLiteral("B"), QStringLiteral("B")),
              text(QStringLiteral("sA"), QStringLiteral("mcsA"), QStringLiteral("sA"), QStringLiteral("a")),
              text(QStringLiteral("sB"), QStringLiteral("mcsB"), QStringLiteral("sB"), QStringLiteral("b")),
              text(QStringLiteral("tt"), QStringLiteral("tt"), QStringLiteral("tt"), QStringLiteral("Tallest Tile")),
          },
          QStringLiteral("views/jobSheets/multiFlue.jpg")) {}
