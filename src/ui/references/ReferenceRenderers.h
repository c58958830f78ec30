#pragma once

#include "platform/controls/ItemList.h"

// The row renderers of the reference lists.
namespace ReferenceRenderers {
// References menu: icon, name and description.
ItemList::Renderer ReferenceIconRenderer();
// Code references: the reference's name in the list's own font style.
ItemList::Renderer CodesIR();
// Appliance categories: name over definition.
ItemList::Renderer appIR();
// Liner diameters: the diameter over its area.
ItemList::Renderer linerSizeIR();
// Fuels: the fuel over its heat content.
ItemList::Renderer FuelTypeRenderer();
// Mortar types: the type's name alone.
ItemList::Renderer mortarIR();
} // namespace ReferenceRenderers
