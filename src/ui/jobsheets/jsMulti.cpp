#include "ui/jobsheets/jsMulti.h"

jsMulti::jsMulti()
    : JobSheetSection(QStringLiteral("MultiFlue Cap"),
                      {
                          text("A", "mcA", "A", "A"),
                          text("B", "mcB", "B", "B"),
                          text("sA", "mcsA", "sA", "a"),
                          text("sB", "mcsB", "sB", "b"),
                          text("tt", "tt", "tt", "Tallest Tile"),
                      },
                      QStringLiteral("views/jobSheets/multiFlue.jpg")) {}
