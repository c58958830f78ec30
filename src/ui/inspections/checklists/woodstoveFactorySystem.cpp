#include "ui/inspections/checklists/woodstoveFactorySystem.h"

woodstoveFactorySystem::woodstoveFactorySystem()
    : PartChecklistView(13) {}
