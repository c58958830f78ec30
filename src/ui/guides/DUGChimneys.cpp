#include "ui/guides/DUGChimneys.h"

namespace {
const char* const chimneysDocument = R"(<html>
<head></head>
<body>
<table width="100%" border="0" align="center" cellpadding="10" cellspacing="0">
<tr><td align="center"><h1>THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO:<br>Chimney, Vents and Connector Differences<br><br>AN OVERVIEW</h1></td></tr>
<tr><td>
<h2>(For the full story, read NFPA 211, the standard for chimneys, fireplaces, vents and solid fuel-burning appliances.)<br><br><b><u>CHIMNEYS</u></b></h2>
<ul>
<li><h2>A chimney carries the smoke and hot flue gases of an appliance or fireplace up and out of the building.</h2></li>
<li><h2>It may stand inside the house or climb an outside wall, and it runs up to a top that clears the roof by the 2–3–10 rule.</h2></li>
<li><h2>A chimney may serve solid, liquid or gas fuel, as long as its liner is the right kind and size for the appliance on it.</h2></li>
<li><h2>It is built of masonry around a clay, cast or listed metal liner, or it is a factory-built, listed metal chimney.</h2></li>
<li><h2>Any chimney can do a vent’s job, but no vent can ever do a chimney’s job.</h2></li>
</ul>
<h2><b><u>VENTS</u></b></h2>
<ul>
<li><h3>A vent carries the cooler flue gases of gas appliances, and of the oil appliances listed for it, to the outdoors.</h3></li>
<li><h3>Run it inside the house wherever you can, through floors and roofs only with the firestops and flashings of its own system.</h3></li>
<li><h3>Where it has to run up an outside wall, box it into a chase so cold weather does not chill the gases and rain stays off the pipe; cap it with the maker’s listed top.</h3></li>
<li><h3>A vent is factory-built and listed: every part comes from one maker’s system and goes together the way its instructions say.</h3></li>
<li><h3>Unlike a chimney, a vent is not built for the heat of wood or coal smoke, so a wood or coal appliance never goes on a vent.</h3></li>
</ul>
<h2><b><u>CONNECTORS</u></b></h2>
<ul>
<li><h3>A connector is the pipe between an appliance and its chimney or vent; it is not a chimney itself.</h3></li>
<li><h3>It joins the appliance’s flue collar or draft hood to the chimney thimble or vent inlet, and it never passes through an attic, a roof space, a closet, a floor or a ceiling.</h3></li>
<li><h3>The appliance and its fuel decide what kind it is: single- or double-walled stovepipe for wood and coal, galvanized, B or L pipe for gas and oil.</h3></li>
<li><h3>In the field it goes by stovepipe, smoke pipe, flue pipe or breeching.</h3></li>
</ul>
</td></tr>
<tr><td align="center"><p>&nbsp;</p><p>&nbsp;</p><h1>TYPES of CHIMNEYS, VENTS AND CONNECTORS</h1></td></tr>
<tr><td>
<h3>&nbsp;</h3>
<h2><u>Masonry Chimneys:</u></h2>
<ul>
<li><h3>Walls of brick, block or stone at least 4&quot; nominal thick around a liner of clay tile (ASTM C315), a listed metal liner (UL 1777) or a cast-in-place liner.</h3></li>
<li><h3>Good for solid, liquid or gas fuel once the liner suits the appliance; gas and modern oil equipment usually need a listed metal liner, because their cooler gases condense and the acid eats mortar and tile.</h3></li>
<li><h3>Inside the house or within an outside wall, keep a 2&quot; air space to combustibles; a chimney entirely outside the walls needs 1&quot; (IRC R1003.18).</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>Class A Chimneys:</u></h2>
<h3>A factory-built, listed metal chimney that may serve any fuel, wood and coal included.</h3>
<ul>
<li><h3>The inner wall is stainless steel; the outer wall is stainless or coated steel.</h3></li>
<li><h3>Walls are double or triple, with packed insulation or air between them, depending on the maker.</h3></li>
<li><h3>Serves wood, coal, oil and gas appliances alike.</h3></li>
<li><h3>It is a chimney only: a connector joins it to the stove.</h3></li>
<li><h3>Sold by inside diameter; one common line (DuraVent DuraTech) comes in 5&quot;–8&quot;.</h3></li>
<li><h3>Clearance to combustibles is printed on the listing label; one factory-built system asks for at least 1&quot; of air space (Temco TFC39). Never less than the label says.</h3></li>
<li><h3>Sections lock together; offsets use the maker’s 15° or 30° elbows, never more than 30° from vertical and never a 30° plus a 15° to make a 45° (DuraTech).</h3></li>
<li><h3>The dearest of the metal types. Never mix brands: parts from different makers are not listed to work together.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>B Vent:</u></h2>
<h3>A factory-built, double-walled vent for Category I gas appliances, the ones with a draft hood or a draft-inducing fan.</h3>
<ul>
<li><h3>The inner wall is aluminum, the outer wall galvanized steel, with an air space between.</h3></li>
<li><h3>Gas only; oil, wood and coal never go into B vent.</h3></li>
<li><h3>A vent, not a chimney; it also serves as a double-walled connector on Category I gas work.</h3></li>
<li><h3>Size it from the venting tables of the fuel gas code (IFGC 504), not by matching the draft hood alone.</h3></li>
<li><h3>The clearance to combustibles is on every section’s label; follow it.</h3></li>
<li><h3>Sections lock together as the maker designed; never drive a screw through the inner wall.</h3></li>
<li><h3>Cheaper than Class A. Category III and IV appliances (positive pressure or condensing) never go on B vent: they need the sealed vent their maker names.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>C Vent:</u></h2>
<h3>Single-walled galvanized pipe, used as the connector between a gas appliance and its vent or chimney.</h3>
<ul>
<li><h3>Galvanized steel, one wall, no insulation.</h3></li>
<li><h3>Galvanized connector pipe for Category I gas must be at least 0.018&quot; thick (IFGC and IRC).</h3></li>
<li><h3>For gas appliances only; not for wood, coal or oil.</h3></li>
<li><h3>A connector only: it never stands in for a vent or a chimney.</h3></li>
<li><h3>Size it to the appliance’s draft hood or collar, never smaller.</h3></li>
<li><h3>It needs more room than B vent; take the clearance from the connector table of the fuel gas code or the appliance’s instructions.</h3></li>
<li><h3>Fasten every joint with sheet-metal screws and pitch the run up at least 1/4&quot; per foot toward the vent.</h3></li>
<li><h3>The crimped ends point down, toward the appliance, so condensate stays inside the pipe.</h3></li>
<li><h3>The cheapest pipe on the truck, and it rusts out fastest when modern appliances make it sweat; replace it when it does.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>Black Single Walled Pipe:</u></h2>
<h3>Single-walled stovepipe of black-painted steel, the usual connector between a wood or coal stove and its chimney.</h3>
<ul>
<li><h3>Plain steel with heat-resistant black paint, one wall.</h3></li>
<li><h3>Minimum gauge by diameter (NFPA 119B): under 6&quot; 26 ga, 6&quot; to under 10&quot; 24 ga, 10&quot;–12&quot; 22 ga.</h3></li>
<li><h3>For wood and coal stoves; a connector only, never a chimney.</h3></li>
<li><h3>Keep 18&quot; from combustibles unless listed protection allows less.</h3></li>
<li><h3>As short as you can make it: no longer than 75% of the chimney’s height above the inlet, with no more than two right-angle bends.</h3></li>
<li><h3>Rise at least 1/4&quot; per foot toward the chimney.</h3></li>
<li><h3>Overlap every joint at least 2&quot; and fasten it with screws; the crimped ends point down, toward the stove, so creosote and condensate run back inside.</h3></li>
<li><h3>Never run it through a wall, ceiling, floor, closet or attic, and never into a fireplace flue.</h3></li>
<li><h3>Cheap and quick to fit, but it rusts and burns through: look at it every sweep and replace it when it is thin.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>L-Vent:</u></h2>
<h3>A double-walled vent for the oil and gas appliances listed for it; read this together with Double Walled Stovepipe below, because the two get mixed up.</h3>
<ul>
<li><h3>The inner wall is stainless steel, the outer wall galvanized steel, with an air space between.</h3></li>
<li><h3>For oil and gas appliances listed for Type L; never wood or coal.</h3></li>
<li><h3>A vent, and on Category I work it may also serve as the connector.</h3></li>
<li><h3>It takes hotter gases than B vent; one oil furnace maker allows it with flue gas up to 575 °F (Granby KLR).</h3></li>
<li><h3>Pitch horizontal runs up at least 1/4&quot; per foot.</h3></li>
<li><h3>In New York City a liner for an oil appliance approved for L-vent must be listed to UL 641.</h3></li>
<li><h3>The clearance is on the label; it looks much like B vent, so read the label before you fit it.</h3></li>
<li><h3>Never mix brands.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>Double Walled Stovepipe:</u></h2>
<h3>A listed, double-walled connector for wood stoves that lets the pipe sit closer to combustibles than single-walled pipe.</h3>
<ul>
<li><h3>The inner wall is stainless steel, the outer wall black-painted steel, with an air space between.</h3></li>
<li><h3>A connector only, stove to chimney; it ends at the chimney’s support box or thimble and never runs through a ceiling or wall by itself.</h3></li>
<li><h3>Its reduced clearance is the one on its listing label, and only with every part of the same system.</h3></li>
<li><h3>It is not L-vent, however alike they look: L-vent is not listed for wood smoke. Never mix brands.</h3></li>
</ul>
<h3>&nbsp;</h3>
<h2><u>Pellet Vent:</u></h2>
<h3>A double-walled vent (Type PL) for pellet stoves, which push their exhaust out with a fan.</h3>
<ul>
<li><h3>The inner wall is stainless steel, the outer wall galvanized or painted steel; the joints are sealed because the vent runs under pressure.</h3></li>
<li><h3>Sold in 3&quot; and 4&quot;; long runs and high altitude call for 4&quot;, by the stove maker’s chart.</h3></li>
<li><h3>Count equivalent length: most makers take 5 feet for a 90 or a tee, 3 feet for a 45 (some say 2.5), 1 foot per foot of horizontal pipe and half a foot per foot of vertical pipe.</h3></li>
<li><h3>For pellet stoves only: it is not a chimney, so never put a wood stove on it.</h3></li>
<li><h3>Seal the joints the way the maker says and never mix brands.</h3></li>
</ul>
</td></tr>
</table>
</body>
</html>
)";
} // namespace

DUGChimneys::DUGChimneys()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Chimney, Vents and Connector Differences"),
                document()) {}

QString DUGChimneys::document() {
    return QString::fromUtf8(chimneysDocument);
}
