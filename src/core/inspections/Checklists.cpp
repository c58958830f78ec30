#include "core/inspections/Checklists.h"

#include "core/shell/ContentFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
ChecklistItem itemFrom(const QJsonValue& value) {
    if (value.isString())
        return {value.toString(), value.toString()};
    const QJsonObject object = value.toObject();
    return {object.value(QLatin1String("label")).toString(), object.value(QLatin1String("data")).toString()};
}
} // namespace

Checklists::Parsed Checklists::parse(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isArray())
        return {{}, QStringLiteral("not a list of component types: ") + parseError.errorString()};
    Parsed parsed;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        ComponentType type{object.value(QLatin1String("className")).toString(),
                           object.value(QLatin1String("pickerText")).toString(),
                           object.value(QLatin1String("typeText")).toString(),
                           {}};
        for (const QJsonValue& item : object.value(QLatin1String("items")).toArray())
            type.items.append(itemFrom(item));
        const bool complete = !type.className.isEmpty() && !type.pickerText.isEmpty() && !type.typeText.isEmpty() &&
                              !type.items.isEmpty() &&
                              std::none_of(type.items.cbegin(), type.items.cend(), [](const ChecklistItem& item) {
                                  return item.label.isEmpty() || item.data.isEmpty();
                              });
        if (!complete)
            return {{}, QStringLiteral("component type %1 is incomplete").arg(parsed.types.size() + 1)};
        parsed.types.append(type);
    }
    return parsed;
}

const QList<ComponentType>& Checklists::types() {
    static const QList<ComponentType> all = [] {
        QFile file{QString::fromLatin1(resource)};
        const Parsed parsed = file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : Parsed{{}, file.errorString()};
        if (!parsed.error.isEmpty())
            qCCritical(lcContent) << "the checklist catalogue" << resource << "cannot be read:" << parsed.error;
        return parsed.types;
    }();
    return all;
}

int Checklists::indexOfType(const QString& typeText) {
    const QList<ComponentType>& all = types();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].typeText == typeText)
            return i;
    return -1;
}
