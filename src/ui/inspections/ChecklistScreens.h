#pragma once

#include "platform/Record.h"

class Navigator;

// Opens the checklist screens of the 16 component types, in the component picker's order.
namespace ChecklistScreens {
// Pushes the checklist screen at `index` (0 to 15) with `data`; any other index opens nothing.
void push(Navigator& navigator, int index, const Record& data);
// Pushes the checklist screen whose type text equals `typeText` exactly; false when none does.
bool pushForType(Navigator& navigator, const QString& typeText, const Record& data);
} // namespace ChecklistScreens
