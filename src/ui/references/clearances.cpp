#include "ui/references/clearances.h"

#include "platform/controls/Page.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const ReferenceText::Section sections[] = {
    {"Single-wall connector pipe",
     "• At least 18 in to combustibles; less only with listed clearance-reduction protection. (The figure comes "
     "from the older NFPA 119B: check the current NFPA 211 and the appliance manual.)\n"
     "• A connector never passes through an attic, roof space, closet, floor or ceiling."},
    {"Wall pass-throughs for solid-fuel connectors",
     "The four systems that stove makers print:\n"
     "• A: at least 3-1/2 in of brick with a fireclay thimble, and 12 in of brick between the liner and "
     "combustibles.\n"
     "• B: a listed solid-insulated chimney length of the same inside diameter, with 1 in or more of insulation "
     "and a 9 in air space to combustibles.\n"
     "• C: a 24 gauge ventilated thimble with two 1 in air channels, and 6 in of fiberglass insulation to "
     "combustibles.\n"
     "• D: a listed chimney length 2 in larger inside than the connector and at least 12 in long, the connector "
     "held 1 in inside it, and a 2 in air space to combustibles."},
    {"Masonry chimneys (IRC R1003.18)",
     "• 2 in air space to combustibles where the chimney is inside the building or within the exterior wall.\n"
     "• 1 in where the chimney is entirely outside the exterior walls, also where it passes a soffit or cornice.\n"
     "• Leave the air space empty, except for fireblocking.\n"
     "• Exceptions: contact is allowed where a UL 1777 liner listed for it is fitted; in a chimney built into a "
     "masonry wall, combustibles stay at least 12 in from the inside of the nearest flue liner; trim and "
     "sheathing may butt against the side walls when they are at least 12 in from the flue liner.\n"
     "• Sources differ: a North Carolina amendment used 1 in from chimney masonry and 2 in from fireplace "
     "masonry. Go by the code in force.\n"
     "• Ontario (OBC 9.21.5.1): 50 mm for interior chimneys.\n"
     "• Metal chimneys side by side: at least 16 in apart."},
    {"Masonry fireplaces (IRC R1001.11)",
     "• 2 in from the front faces and sides, and 4 in from the back face, to combustible framing."},
    {"Hearth extensions (IRC Table R1001.1)", "• Opening smaller than 6 sq ft: 16 in in front and 8 in each side.\n"
                                              "• Opening of 6 sq ft or more: 20 in in front and 12 in each side.\n"
                                              "• Hearth slab 4 in thick."},
    {"Mantels and trim",
     "• Nothing combustible within 6 in of the fireplace opening (IRC R1001.11).\n"
     "• Within 12 in of the opening, combustible trim may stick out no more than 1/8 in for each inch it is from "
     "the opening (the rule attributed to NFPA 211). Calculated from it:\n"
     "   6 in away: 3/4 in\n"
     "   7 in away: 7/8 in\n"
     "   8 in away: 1 in\n"
     "   9 in away: 1-1/8 in\n"
     "   10 in away: 1-1/4 in\n"
     "   11 in away: 1-3/8 in\n"
     "   12 in away: 1-1/2 in\n"
     "• Read the exact wording of the mantel exception in the code in force."},
    {"Oil appliances",
     "• Barometric damper: in the same room as the appliance, and at least 18 in from a combustible ceiling or "
     "wall (an oil water-heater maker's rule)."},
};
} // namespace

clearances::clearances() {
    setTitle(QStringLiteral("Clearances"));
    Chrome::standard(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    ReferenceText::addSections(column, sections);
    auto* note = ReferenceText::makeLabel(QStringLiteral(
        "A listed appliance or chimney keeps the clearances printed in its own instructions, which win over these "
        "general figures."));
    note->setProperty("secondary", true);
    column->addWidget(note);
    column->addWidget(SourcesLine::make(QStringLiteral("clearances")));
    page->column()->addWidget(panel);
    page->column()->addStretch(1);
    addElement(page);
}

void clearances::creationComplete() {
    view1_creationCompleteHandler();
}

void clearances::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Clearances"));
}
