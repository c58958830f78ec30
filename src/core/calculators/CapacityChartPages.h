#pragma once

#include "core/calculators/GasVentTables.h"

#include <QList>
#include <QString>

#include <optional>

class Storage;

// What one capacity chart page shows: its title, the gas vent table and diameters of its chart and
// the sentence that says what the chart is for.
struct CapacityChartEntry {
    QString screen;
    QString title;
    GasVentTables::Table table;
    QList<int> diameters;
    QString description;
};

// The chart pages' entries, kept in charts/capacity-charts.json in the install folder.
namespace CapacityChartPages {
inline constexpr const char* file = "charts/capacity-charts.json";

struct Lookup {
    std::optional<CapacityChartEntry> entry;
    QString error;
};

// The entry of the page with that screen class name. A missing or malformed file, or a file
// without that page, is an error, logged and given as the sentence the page shows instead.
Lookup find(const Storage& storage, const QString& screen);
} // namespace CapacityChartPages
