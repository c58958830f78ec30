#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One item of a checklist: the text its row shows and the text stored as the finding's
// PartDetail (the two differ for a few items). Stored texts are data: every character counts.
struct ChecklistItem {
    QString label;
    QString data;
};

// One of the 16 component types: the checklist screen's class name, the component picker's
// row text, the type text (screen title, stored PartType, printed type) and the items.
struct ComponentType {
    QString className;
    QString pickerText;
    QString typeText;
    QList<ChecklistItem> items;
};

namespace Checklists {
// The catalogue that comes with the app, built into it as a resource.
inline constexpr const char* resource = ":/content/checklists.json";

// The 16 component types in the component picker's order; every item list ends with "Other".
// Read once from the catalogue; a catalogue that cannot be read is logged and gives no types.
const QList<ComponentType>& types();

struct Parsed {
    QList<ComponentType> types;
    QString error;
};
// The component types of a catalogue: a list of {className, pickerText, typeText, items}, where an
// item is its text or {label, data}. Any type or item with an empty text makes the whole an error.
Parsed parse(const QByteArray& json);
// The position of the type whose type text equals typeText exactly, or -1.
int indexOfType(const QString& typeText);
} // namespace Checklists
