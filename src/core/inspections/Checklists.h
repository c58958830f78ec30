#pragma once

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
// The 16 component types in the component picker's order; every item list ends with "Other".
const QList<ComponentType>& types();
// The position of the type whose type text equals typeText exactly, or -1.
int indexOfType(const QString& typeText);
} // namespace Checklists
