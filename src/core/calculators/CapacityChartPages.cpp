#include "core/calculators/CapacityChartPages.h"

#include "core/shell/ContentFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using GasVentTables::Table;

namespace {
std::optional<Table> tableNamed(const QString& name) {
    static const QList<QPair<QString, Table>> tables{
        {QStringLiteral("SingleDoubleWall"), Table::SingleDoubleWall},
        {QStringLiteral("SingleWallConnector"), Table::SingleWallConnector},
        {QStringLiteral("ConnectorDoubleWall"), Table::ConnectorDoubleWall},
        {QStringLiteral("ConnectorSingleWall"), Table::ConnectorSingleWall},
        {QStringLiteral("CommonDoubleWall"), Table::CommonDoubleWall},
        {QStringLiteral("CommonSingleWall"), Table::CommonSingleWall},
    };
    for (const auto& [text, table] : tables)
        if (text == name)
            return table;
    return std::nullopt;
}

CapacityChartPages::Lookup failed(const QString& screen, const QString& why) {
    qCCritical(lcContent) << CapacityChartPages::file << "gives no chart for" << screen << ":" << why;
    return {std::nullopt, QStringLiteral("This chart could not be shown: %1 has no usable entry for %2 (%3). "
                                         "Reinstall the app.")
                              .arg(QLatin1String(CapacityChartPages::file), screen, why)};
}
} // namespace

CapacityChartPages::Lookup CapacityChartPages::find(const Storage& storage, const QString& screen) {
    const ContentText text = ContentFiles::read(storage, QLatin1String(file));
    if (!text.ok())
        return {std::nullopt, text.error};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.text.toUtf8(), &parseError);
    if (!document.isArray())
        return failed(screen, parseError.errorString());
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("screen")).toString() != screen)
            continue;
        const std::optional<Table> table = tableNamed(object.value(QLatin1String("table")).toString());
        if (!table)
            return failed(screen, QStringLiteral("unknown table"));
        CapacityChartEntry entry{screen,
                                 object.value(QLatin1String("title")).toString(),
                                 *table,
                                 {},
                                 object.value(QLatin1String("description")).toString()};
        for (const QJsonValue& diameter : object.value(QLatin1String("diameters")).toArray())
            entry.diameters.append(diameter.toInt());
        if (entry.title.isEmpty() || entry.diameters.isEmpty())
            return failed(screen, QStringLiteral("no title or no diameters"));
        return {entry, {}};
    }
    return failed(screen, QStringLiteral("no entry"));
}
