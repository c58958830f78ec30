#include "ui/references/codes.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/references/CodeDetails.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const editionNote = "\n\nSection numbers and figures change between editions: check the edition that "
                                "the authority having jurisdiction has adopted.";

const char* const table[][2] = {
    {"NFPA 211: Chimneys, Fireplaces, Vents and Solid Fuel-Burning Appliances",
     "The US standard for chimneys, fireplaces, vents and solid-fuel appliances, and the one most chimney "
     "inspections are done to.\n\n"
     "Most used in the field:\n"
     "• Chimneys, fireplaces and vents are to be inspected every year.\n"
     "• The three levels of inspection and when each is called for (see Levels of Inspection).\n"
     "• Exposed mantels and trim within 12 in of a fireplace opening: 1/8 in of projection for each inch of "
     "distance from the opening is the rule attributed to it."},
    {"IRC Chapter 10: Chimneys and Fireplaces",
     "The International Residential Code chapter on masonry fireplaces and chimneys and on factory-built "
     "fireplaces in one- and two-family homes.\n\n"
     "Most used in the field:\n"
     "• Hearth extension (Table R1001.1): 16 in in front and 8 in each side of an opening smaller than 6 sq ft; "
     "20 in in front and 12 in each side for 6 sq ft or more; hearth slab 4 in thick.\n"
     "• Fireplace body (R1001.11): 2 in from the front faces and sides and 4 in from the back face to combustible "
     "framing; nothing combustible within 6 in of the opening.\n"
     "• Masonry chimney (R1003.18): 2 in air space to combustibles inside the building or within the exterior "
     "wall, 1 in for a chimney entirely outside the walls; the space is left empty except for fireblocking.\n"
     "• Spark arrestor (R1003.9.2): net free area at least 4 times the flue outlet area."},
    {"IMC Chapter 8: Chimneys and Vents",
     "The International Mechanical Code chapter on chimneys, vents and connectors.\n\n"
     "Most used in the field:\n"
     "• Flue lining for residential and low-heat appliances: clay liners to ASTM C315, liners listed to UL 1777, "
     "or other approved materials that stand up to flue gas and condensate at temperatures up to 1,800 °F.\n"
     "• Cleanout: at least 6 in high, its upper edge at least 6 in below the lowest inlet, with a tight "
     "noncombustible cover (not needed for a fireplace flue reached through the opening). One furnace maker asks "
     "for 12 in below the lowest inlet: where that appliance is served, use the larger figure."},
    {"IFGC and NFPA 54: Fuel Gas Codes",
     "The International Fuel Gas Code, and NFPA 54 (ANSI Z223.1, the National Fuel Gas Code) where it is adopted "
     "instead, govern gas appliances and their venting.\n\n"
     "Most used in the field:\n"
     "• The four vented appliance categories I to IV, by vent pressure and condensing (see Appliance "
     "Categories).\n"
     "• Category I connectors: Type B or Type L vent, galvanized steel at least 0.018 in thick, aluminum (1100 or "
     "3003) at least 0.027 in, stainless steel at least 0.012 in, or a listed connector; never insulated.\n"
     "• Vent and connector sizing tables for Category I appliances (see Gas Venting Charts)."},
    {"NFPA 31: Installation of Oil-Burning Equipment",
     "The US standard for oil burners, oil tanks and the venting of oil appliances.\n\n"
     "Most used in the field:\n"
     "• Oil appliance manuals send installers to its annex for liner sizing when a chimney is oversized or has had "
     "condensation problems (one boiler manual cites Appendix E of the edition it was written for).\n"
     "• The sizing tables are in the standard itself; get them from the current edition or the liner maker's oil "
     "chart."},
    {"UL 103: Factory-Built Chimneys",
     "The US listing standard for factory-built chimneys for residential and building heating appliances. A "
     "listed chimney is safe only when built exactly as its maker's instructions say, with the maker's own parts.\n\n"
     "Typical maker's rules (DuraTech, as an example):\n"
     "• elbows come in 15° and 30° from vertical; 30° is the most allowed in an offset in the US\n"
     "• never join a 30° and a 15° elbow to make 45°\n"
     "• no more than 2 pairs of elbows in one system\n"
     "• every section inside an offset is strapped or supported\n"
     "• keep the air space to combustibles that the maker lists (1 in for one maker's system)\n"
     "(See Offset Chart.)"},
    {"UL 1777: Chimney Liners",
     "The US listing standard for chimney liners, among them the stainless steel liners used to reline masonry "
     "chimneys.\n\n"
     "Most used in the field:\n"
     "• The IMC accepts a liner listed to UL 1777 as a flue lining.\n"
     "• The IRC lets combustibles touch a masonry chimney only where a UL 1777 liner listed for that is fitted.\n"
     "• Use a liner listed for the fuel and the appliance it will serve; its listing and label say which."},
    {"UL 641: Type L Low-Temperature Venting Systems",
     "The listing standard for Type L vent, used by oil appliances approved for it.\n\n"
     "Most used in the field:\n"
     "• An oil furnace may use Type L vent only when its maker approves it; one maker's limits are a 5 in breech, "
     "a flue-gas temperature of at most 575 °F and a rise of 1/4 in per foot.\n"
     "• New York City wants liners for oil appliances approved for L-vent to be listed to UL 641 (or to its "
     "general liner rules), and a permanent label on a relined flue naming the appliance and fuel it may serve."},
    {"UL 2034: Residential Carbon Monoxide Alarms",
     "The standard that home CO alarms are listed to.\n\n"
     "Response points:\n"
     "• 70 ppm: must sound within 60 to 240 minutes\n"
     "• 150 ppm: within 10 to 50 minutes\n"
     "• 400 ppm: within 4 to 15 minutes\n"
     "• must not sound at a steady 30 ppm for 30 days\n\n"
     "A quiet alarm does not prove the air is safe: people with heart disease can feel CO below these points."},
    {"ASTM C315: Clay Flue Liners",
     "The standard for clay flue liners.\n\n"
     "Most used in the field:\n"
     "• Square and rectangular clay liners are named by their outside size, round ones by their inside diameter. "
     "A 13x13 measures about 12-3/4 in outside and about 11 in inside, with rounded corners.\n"
     "• Clay liners to ASTM C315 are an approved flue lining in the IMC."},
    {"CSA B149.1: Natural Gas and Propane Installation Code (Canada)",
     "The Canadian code for gas appliances and their venting, the counterpart of the IFGC and NFPA 54.\n\n"
     "Most used in the field:\n"
     "• It sorts vented appliances into the same four categories, by vent pressure and condensing."},
    {"CSA B139: Installation Code for Oil-Burning Equipment (Canada)",
     "The Canadian counterpart of NFPA 31: oil burners, tanks and the venting of oil appliances. Follow it together "
     "with the appliance maker's instructions."},
    {"CSA B365: Installation Code for Solid-Fuel-Burning Appliances (Canada)",
     "The Canadian counterpart of NFPA 211 for wood and other solid-fuel stoves, inserts, furnaces and fireplaces: "
     "clearances, floor protection, connectors and chimneys for them. Follow it together with the appliance "
     "maker's instructions."},
    {"CAN/ULC-S629, S635 and S640: Chimneys and Liners (Canada)",
     "The Canadian listing standards for factory-built and relined chimneys:\n"
     "• CAN/ULC-S629: 650 °C factory-built chimneys\n"
     "• CAN/ULC-S635: lining systems for existing masonry or factory-built chimneys and vents\n"
     "• CAN/ULC-S640: lining systems for new masonry chimneys\n\n"
     "As in the US, a listed chimney or liner is installed exactly as its maker's instructions say."},
    {"Ontario Building Code 9.21: Masonry and Concrete Chimneys",
     "The Ontario rules for masonry and concrete chimneys and flues in houses (the provinces follow the National "
     "Building Code of Canada closely).\n\n"
     "Most used in the field (9.21.5.1):\n"
     "• 50 mm clearance from an interior chimney to combustible framing\n"
     "• combustibles kept 150 mm from a cleanout opening\n"
     "• a separate, smaller figure for flooring, subfloor and ceiling finish: read the clause for its exact terms"},
};
} // namespace

codes::codes()
    : m_mainCodeList(new ItemList) {
    setTitle(QStringLiteral("Useful Code References"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    m_mainCodeList->setObjectName(QStringLiteral("mainCodeList"));
    m_mainCodeList->setRenderer(ReferenceRenderers::CodesIR());
    m_mainCodeList->setRows(references());
    connect(m_mainCodeList, &ItemList::changed, this, &codes::mainCodeList_changeHandler);
    column->addWidget(m_mainCodeList);
    column->addWidget(SourcesLine::make(QStringLiteral("codes")));
}

QList<Record> codes::references() {
    QList<Record> rows;
    for (const auto& row : table)
        rows.append({{QStringLiteral("sName"), QString::fromUtf8(row[0])},
                     {QStringLiteral("sText"), QString::fromUtf8(row[1]) + QString::fromUtf8(editionNote)}});
    return rows;
}

void codes::creationComplete() {
    ReferenceText::sendPing(QStringLiteral("Code References"));
}

void codes::mainCodeList_changeHandler(int index) {
    if (index < 0 || index >= m_mainCodeList->rows().size())
        return;
    navigator()->push<CodeDetails>(m_mainCodeList->rows().at(index));
}
