#include "core/inspections/Checklists.h"

namespace {
ChecklistItem item(const QString& text)
{
    return {text, text};
}

ChecklistItem shownAs(const QString& label, const QString& text)
{
    return {label, text};
}

QList<ComponentType> makeTypes()
{
    QList<ComponentType> types;
    types.append({QStringLiteral("MasonryFireplace"), QStringLiteral("Masonry Fireplace"), QStringLiteral("Masonry Fireplace"), {
        item(QStringLiteral("Hearth 16in. or 20in.?")),
        item(QStringLiteral("Wood Form under Hearth?")),
        item(QStringLiteral("Smoke Stains")),
        item(QStringLiteral("Water Stains or Rust")),
        item(QStringLiteral("Mantle Clearances")),
        item(QStringLiteral("Gas Logs, Damper permanently open?")),
        item(QStringLiteral("Damper")),
        item(QStringLiteral("Air Vents Obstructed?")),
        item(QStringLiteral("Separation Behind Lintel")),
        item(QStringLiteral("Condition of Combustion Air Vent")),
        item(QStringLiteral("Condition of Walls and Sides")),
        item(QStringLiteral("Smoke Chamber Parging")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("WoodStove"), QStringLiteral("WoodStove or Insert"), QStringLiteral("Woodstove or Insert"), {
        item(QStringLiteral("Visible Cracks, Gaps, Etc?")),
        item(QStringLiteral("Paint?")),
        item(QStringLiteral("Gaskets")),
        item(QStringLiteral("Blower Operation")),
        item(QStringLiteral("Catalytic Combustor")),
        item(QStringLiteral("Clearance To Combustibles")),
        item(QStringLiteral("Appropriate Listing for Use (Prefab)?")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("Connectors"), QStringLiteral("Connectors"), QStringLiteral("Connectors"), {
        item(QStringLiteral("Double Wall (DSP, L-Vent, B-Bent)?")),
        item(QStringLiteral("Sealed?")),
        item(QStringLiteral("Secured?")),
        item(QStringLiteral("Too Long?")),
        item(QStringLiteral("Sized Properly")),
        item(QStringLiteral("90s vs 45s")),
        item(QStringLiteral("Transition to Flue")),
        item(QStringLiteral("Proper Rise?")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("MasonryChimney"), QStringLiteral("Masonry Chimney/Flue"), QStringLiteral("Masonry Chimney/Flue"), {
        item(QStringLiteral("Chimney Needs Cleaning?")),
        item(QStringLiteral("Glazed Creosote?")),
        item(QStringLiteral("Direct Connect Sizing (<3:1 Outside, <2:1 Inside)")),
        item(QStringLiteral("Cracks in Tiles")),
        shownAs(QStringLiteral("Gaps between Tiles"), QStringLiteral("Gaps Between Tiles")),
        item(QStringLiteral("Tile Alignment")),
        item(QStringLiteral("Scaling / Broken Tiles")),
        item(QStringLiteral("SS Liner OK?")),
        item(QStringLiteral("Leaking Insulation")),
        item(QStringLiteral("Obstructions")),
        item(QStringLiteral("Clean Out Doors")),
        item(QStringLiteral("Level II - Condition of Attic")),
        item(QStringLiteral("Level II - Condition of Crawl Space")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("MasonryChimneyTop"), QStringLiteral("Masonry Chimney Top"), QStringLiteral("Masonry Chimney Top"), {
        item(QStringLiteral("Height 3-2-10?")),
        item(QStringLiteral("Top Damper")),
        item(QStringLiteral("Rain Cap (Single or Multi.)")),
        item(QStringLiteral("Rain Cap - Size Appropriate")),
        item(QStringLiteral("Rain Cap - Screen Appropriate")),
        item(QStringLiteral("Rain Cap - Height Appropriate")),
        item(QStringLiteral("Rain Cap - Condition")),
        item(QStringLiteral("Concrete/ Mortar Condition")),
        item(QStringLiteral("Chase Cover Condition")),
        item(QStringLiteral("Flashing Condition")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("MasonryOutside"), QStringLiteral("Masonry Outside"), QStringLiteral("Masonry Outside"), {
        item(QStringLiteral("Water Seepage (algae or efflorescence)")),
        item(QStringLiteral("Cracks in Structure")),
        item(QStringLiteral("Brick / Stone Condition")),
        item(QStringLiteral("Leaning")),
        item(QStringLiteral("Clearances to Combustibles")),
        item(QStringLiteral("Mortar Joints")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("FactoryBuiltFireplace"), QStringLiteral("Factory Built Fireplace"), QStringLiteral("Factory Built Fireplace"), {
        item(QStringLiteral("Hearth 16in or 20in")),
        item(QStringLiteral("Warped Metal")),
        item(QStringLiteral("Smoke Stains")),
        item(QStringLiteral("Water Stains or Rust")),
        item(QStringLiteral("Mantle Clearances")),
        item(QStringLiteral("Gas Logs - Damper Permanently Open?")),
        item(QStringLiteral("Damper")),
        item(QStringLiteral("Gas Fireplace - After Market Doors Prohibited")),
        item(QStringLiteral("Gas Fireplace - Non-Factory Grate Prohibited")),
        item(QStringLiteral("Separation behind Lintel")),
        item(QStringLiteral("Cracks in Fireback/Sides")),
        item(QStringLiteral("Combustion Air Vent")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("FactoryBuiltChimney"), QStringLiteral("Factory Built Chimney"), QStringLiteral("Factory Built Chimney"), {
        item(QStringLiteral("Glazed Creosote")),
        item(QStringLiteral("Clearance to Combustibles")),
        item(QStringLiteral("Pipes Secured Correctly")),
        item(QStringLiteral("Chimney Support")),
        item(QStringLiteral("Gaps in Inner Liner")),
        item(QStringLiteral("Chase Condition")),
        item(QStringLiteral("Obstructions in Flue")),
        item(QStringLiteral("Obstructions in Triple Walls")),
        item(QStringLiteral("Level II - Firestopping")),
        item(QStringLiteral("Level II - Insulation / Joist Sheilds")),
        item(QStringLiteral("Level II or III - Insulation on Chimney in Chase")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("FactoryBuiltChimneyTop"), QStringLiteral("Factory Built Chimney Top"), QStringLiteral("Factory Built Chimney Top"), {
        item(QStringLiteral("Height 3-2-10")),
        item(QStringLiteral("Termination")),
        item(QStringLiteral("Chase Cover Condition")),
        item(QStringLiteral("Storm Collar Condition")),
        item(QStringLiteral("Chase Cover Ventilation")),
        item(QStringLiteral("Roof Flashing Condition")),
        item(QStringLiteral("If no Chase, Proper Roof Bracing?")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("CoScreener"), QStringLiteral("Carbon Monoxide Screener"), QStringLiteral("Carbon Monoxide Screener"), {
        item(QStringLiteral("Is House Tight?")),
        item(QStringLiteral("Gas or Oil Heat?")),
        item(QStringLiteral("Persistant Headaches / Flu like symptoms?")),
        item(QStringLiteral("Blocked Chimney / Flow Reversal")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("MasonryFireplaceSystem"), QStringLiteral("Masonry Fireplace System"), QStringLiteral("Masonry Fireplace System"), {
        item(QStringLiteral("Hearth 16in. or 20in.?")),
        item(QStringLiteral("Wood Form under Hearth?")),
        item(QStringLiteral("Smoke Stains On Face")),
        item(QStringLiteral("Water Stains or Rust")),
        item(QStringLiteral("Mantle Clearances")),
        item(QStringLiteral("Gas Logs, Damper permanently open?")),
        item(QStringLiteral("Damper")),
        item(QStringLiteral("Air Vents Obstructed?")),
        item(QStringLiteral("Combustion Air Obstructed?")),
        item(QStringLiteral("Separation Behind Lintel")),
        item(QStringLiteral("Condition of Combustion Air Vent")),
        item(QStringLiteral("Condition of Walls and Sides")),
        item(QStringLiteral("Smoke Chamber Parging")),
        item(QStringLiteral("Ash Dump Door")),
        item(QStringLiteral("Ash Cleanout Door")),
        item(QStringLiteral("Chimney Needs Cleaning?")),
        item(QStringLiteral("Glazed Creosote?")),
        item(QStringLiteral("Direct Connect Sizing (<3:1 Outside, <2:1 Inside)")),
        item(QStringLiteral("Cracks in Tiles")),
        shownAs(QStringLiteral("Gaps between Tiles"), QStringLiteral("Gaps Between Tiles")),
        item(QStringLiteral("Tile Alignment")),
        item(QStringLiteral("Scaling / Broken Tiles")),
        item(QStringLiteral("SS Liner OK?")),
        item(QStringLiteral("Leaking Insulation")),
        item(QStringLiteral("Obstructions")),
        item(QStringLiteral("Level II - Condition of Attic")),
        item(QStringLiteral("Level II - Condition of Crawl Space")),
        item(QStringLiteral("Height 3-2-10?")),
        item(QStringLiteral("Top Damper")),
        item(QStringLiteral("Rain Cap (Single or Multi.)")),
        item(QStringLiteral("Rain Cap - Size Appropriate")),
        item(QStringLiteral("Rain Cap - Screen Appropriate")),
        item(QStringLiteral("Rain Cap - Height Appropriate")),
        item(QStringLiteral("Rain Cap - Condition")),
        item(QStringLiteral("Crown / Splay / Wash Condition")),
        item(QStringLiteral("Flashing Condition")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("FactoryFireplaceSystem"), QStringLiteral("Factory Built Fireplace System"), QStringLiteral("Factory Built Fireplace System"), {
        item(QStringLiteral("Hearth 16in or 20in")),
        item(QStringLiteral("Warped Metal")),
        item(QStringLiteral("Smoke Stains")),
        item(QStringLiteral("Water Stains or Rust")),
        item(QStringLiteral("Mantle Clearances")),
        item(QStringLiteral("Gas Logs - Damper Permanently Open?")),
        item(QStringLiteral("Damper")),
        item(QStringLiteral("Gas Fireplace - After Market Doors Prohibited")),
        item(QStringLiteral("Gas Fireplace - Non-Factory Grate Prohibited")),
        item(QStringLiteral("Separation behind Lintel")),
        item(QStringLiteral("Cracks in Fireback/Sides")),
        item(QStringLiteral("Combustion Air Vent")),
        item(QStringLiteral("Glazed Creosote")),
        item(QStringLiteral("Clearance to Combustibles")),
        item(QStringLiteral("Pipes Secured Correctly")),
        item(QStringLiteral("Chimney Support")),
        item(QStringLiteral("Gaps in Inner Liner")),
        item(QStringLiteral("Chase Condition")),
        item(QStringLiteral("Obstructions in Flue")),
        item(QStringLiteral("Obstructions in Triple Walls")),
        item(QStringLiteral("Level II - Firestopping")),
        item(QStringLiteral("Level II - Insulation / Joist Sheilds")),
        item(QStringLiteral("Level II or III - Insulation on Chimney in Chase")),
        item(QStringLiteral("Height 3-2-10")),
        item(QStringLiteral("Termination")),
        item(QStringLiteral("Chase Cover Condition")),
        item(QStringLiteral("Storm Collar Condition")),
        item(QStringLiteral("Chase Cover Ventilation")),
        item(QStringLiteral("Roof Flashing Condition")),
        item(QStringLiteral("If no Chase, Proper Roof Bracing?")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("woodstoveMasonrySystem"), QStringLiteral("Woodstove - Masonry Chimney"), QStringLiteral("Woodstove - Masonry Chimney"), {
        shownAs(QStringLiteral("Stove - Visible Cracks/Gaps in Steel"), QStringLiteral("Visible Cracks/Gaps in Steel")),
        item(QStringLiteral("Paint Condition")),
        item(QStringLiteral("Stove Gaskets")),
        item(QStringLiteral("Blower Operation")),
        item(QStringLiteral("Catalytic Combustor")),
        item(QStringLiteral("Floor Protection")),
        item(QStringLiteral("Clearance To Combustibles")),
        item(QStringLiteral("Double Wall (DSP, L-Vent, B-Bent)?")),
        item(QStringLiteral("Pipes Sealed?")),
        item(QStringLiteral("Pipes Secured?")),
        item(QStringLiteral("Pipe Length")),
        item(QStringLiteral("Sized Properly")),
        item(QStringLiteral("90s vs 45s")),
        item(QStringLiteral("Transition to Flue")),
        item(QStringLiteral("Proper Rise?")),
        item(QStringLiteral("Chimney Needs Cleaning?")),
        item(QStringLiteral("Glazed Creosote?")),
        item(QStringLiteral("Direct Connect Sizing (<3:1 Outside, <2:1 Inside)")),
        item(QStringLiteral("Cracks in Tiles")),
        shownAs(QStringLiteral("Gaps between Tiles"), QStringLiteral("Gaps Between Tiles")),
        item(QStringLiteral("Tile Alignment")),
        item(QStringLiteral("Scaling / Broken Tiles")),
        item(QStringLiteral("SS Liner OK?")),
        item(QStringLiteral("Leaking Insulation")),
        item(QStringLiteral("Obstructions")),
        item(QStringLiteral("Clean Out Doors")),
        item(QStringLiteral("Level II - Condition of Attic")),
        item(QStringLiteral("Level II - Condition of Crawl Space")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("woodstoveFactorySystem"), QStringLiteral("Woodstove - Factory Built Chimney"), QStringLiteral("Woodstove - Factory Built Chimney"), {
        shownAs(QStringLiteral("Stove - Visible Cracks/Gaps in Steel"), QStringLiteral("Visible Cracks/Gaps in Steel")),
        item(QStringLiteral("Paint Condition")),
        item(QStringLiteral("Stove Gaskets")),
        item(QStringLiteral("Blower Operation")),
        item(QStringLiteral("Catalytic Combustor")),
        item(QStringLiteral("Floor Protection")),
        item(QStringLiteral("Clearance To Combustibles")),
        item(QStringLiteral("Double Wall (DSP, L-Vent, B-Bent)?")),
        item(QStringLiteral("Pipes Sealed?")),
        item(QStringLiteral("Pipes Secured?")),
        item(QStringLiteral("Pipe Length")),
        item(QStringLiteral("Sized Properly")),
        item(QStringLiteral("90s vs 45s")),
        item(QStringLiteral("Transition to Flue")),
        item(QStringLiteral("Proper Rise?")),
        item(QStringLiteral("Glazed Creosote")),
        item(QStringLiteral("Clearance to Combustibles")),
        item(QStringLiteral("Pipes Secured Correctly")),
        item(QStringLiteral("Chimney Support")),
        item(QStringLiteral("Gaps in Inner Liner")),
        item(QStringLiteral("Chase Condition")),
        item(QStringLiteral("Obstructions in Flue")),
        item(QStringLiteral("Obstructions in Triple Walls")),
        item(QStringLiteral("Level II - Firestopping")),
        item(QStringLiteral("Level II - Insulation / Joist Sheilds")),
        item(QStringLiteral("Level II or III - Insulation on Chimney in Chase")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("hamc"), QStringLiteral("Heating Appliance(s) - Masonry Chimney"), QStringLiteral("Heating Appliance(s) - Masonry Chimney"), {
        item(QStringLiteral("Appliance 1 Details (Type, BTUs, Fuel Type)")),
        item(QStringLiteral("Appliance 1 Connector (Type, Size, Condition)")),
        item(QStringLiteral("Appliance 2 Details (Type, BTUs, Fuel Type)")),
        item(QStringLiteral("Appliance 2 Connector (Type, Size, Condition)")),
        item(QStringLiteral("Combined BTU input into Chimney")),
        item(QStringLiteral("Proper Thimble?")),
        item(QStringLiteral("Chimney Needs Cleaning?")),
        item(QStringLiteral("Glazed Creosote?")),
        item(QStringLiteral("Direct Connect Sizing (<3:1 Outside, <2:1 Inside)")),
        item(QStringLiteral("Cracks in Tiles")),
        shownAs(QStringLiteral("Gaps between Tiles"), QStringLiteral("Gaps Between Tiles")),
        item(QStringLiteral("Tile Alignment")),
        item(QStringLiteral("Scaling / Broken Tiles")),
        item(QStringLiteral("SS Liner OK?")),
        item(QStringLiteral("Leaking Insulation")),
        item(QStringLiteral("Obstructions")),
        item(QStringLiteral("Clean Out Doors")),
        item(QStringLiteral("Level II - Condition of Attic")),
        item(QStringLiteral("Level II - Condition of Crawl Space")),
        item(QStringLiteral("Other")),
    }});
    types.append({QStringLiteral("hafc"), QStringLiteral("Heating Appliance(s) - Factory Chimney"), QStringLiteral("Heating Appliance(s) - Factory Chimney"), {
        item(QStringLiteral("Appliance 1 Details (Type, BTUs, Fuel Type)")),
        item(QStringLiteral("Appliance 1 Connector (Type, Size, Condition)")),
        item(QStringLiteral("Appliance 2 Details (Type, BTUs, Fuel Type)")),
        item(QStringLiteral("Appliance 2 Connector (Type, Size, Condition)")),
        item(QStringLiteral("Combined BTU input into Chimney")),
        item(QStringLiteral("Proper Thimble?")),
        item(QStringLiteral("Clearance to Combustibles")),
        item(QStringLiteral("Pipes Secured Correctly")),
        item(QStringLiteral("Chimney Support")),
        item(QStringLiteral("Gaps in Inner Liner")),
        item(QStringLiteral("Chase Condition")),
        item(QStringLiteral("Obstructions in Flue")),
        item(QStringLiteral("Obstructions in Triple Walls")),
        item(QStringLiteral("Level II - Firestopping")),
        item(QStringLiteral("Level II - Insulation / Joist Sheilds")),
        item(QStringLiteral("Level II or III - Insulation on Chimney in Chase")),
        item(QStringLiteral("Other")),
    }});
    return types;
}
} // namespace

const QList<ComponentType>& Checklists::types()
{
    static const QList<ComponentType> all = makeTypes();
    return all;
}

int Checklists::indexOfType(const QString& typeText)
{
    const QList<ComponentType>& all = types();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].typeText == typeText)
            return i;
    return -1;
}
