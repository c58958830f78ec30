#include "ui/inspections/ChecklistScreens.h"

#include "core/inspections/Checklists.h"
#include "platform/view/Navigator.h"
#include "ui/inspections/checklists/CoScreener.h"
#include "ui/inspections/checklists/Connectors.h"
#include "ui/inspections/checklists/FactoryBuiltChimney.h"
#include "ui/inspections/checklists/FactoryBuiltChimneyTop.h"
#include "ui/inspections/checklists/FactoryBuiltFireplace.h"
#include "ui/inspections/checklists/FactoryFireplaceSystem.h"
#include "ui/inspections/checklists/MasonryChimney.h"
#include "ui/inspections/checklists/MasonryChimneyTop.h"
#include "ui/inspections/checklists/MasonryFireplace.h"
#include "ui/inspections/checklists/MasonryFireplaceSystem.h"
#include "ui/inspections/checklists/MasonryOutside.h"
#include "ui/inspections/checklists/WoodStove.h"
#include "ui/inspections/checklists/hafc.h"
#include "ui/inspections/checklists/hamc.h"
#include "ui/inspections/checklists/woodstoveFactorySystem.h"
#include "ui/inspections/checklists/woodstoveMasonrySystem.h"

#include <array>

namespace {
// In the component picker's order, the order of Checklists::types().
const std::array<Navigator::Factory, 16>& screens() {
    static const std::array<Navigator::Factory, 16> all{
        [] { return static_cast<View*>(new MasonryFireplace); },
        [] { return static_cast<View*>(new WoodStove); },
        [] { return static_cast<View*>(new Connectors); },
        [] { return static_cast<View*>(new MasonryChimney); },
        [] { return static_cast<View*>(new MasonryChimneyTop); },
        [] { return static_cast<View*>(new MasonryOutside); },
        [] { return static_cast<View*>(new FactoryBuiltFireplace); },
        [] { return static_cast<View*>(new FactoryBuiltChimney); },
        [] { return static_cast<View*>(new FactoryBuiltChimneyTop); },
        [] { return static_cast<View*>(new CoScreener); },
        [] { return static_cast<View*>(new MasonryFireplaceSystem); },
        [] { return static_cast<View*>(new FactoryFireplaceSystem); },
        [] { return static_cast<View*>(new woodstoveMasonrySystem); },
        [] { return static_cast<View*>(new woodstoveFactorySystem); },
        [] { return static_cast<View*>(new hamc); },
        [] { return static_cast<View*>(new hafc); },
    };
    return all;
}
} // namespace

void ChecklistScreens::push(Navigator& navigator, int index, const Record& data) {
    if (index >= 0 && index < int(screens().size()))
        navigator.push(screens().at(size_t(index)), data);
}

bool ChecklistScreens::pushForType(Navigator& navigator, const QString& typeText, const Record& data) {
    const int index = Checklists::indexOfType(typeText);
    if (index < 0)
        return false;
    push(navigator, index, data);
    return true;
}
