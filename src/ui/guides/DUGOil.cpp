#include "ui/guides/DUGOil.h"

namespace {
const char* const oilDocument = R"(<table width="100%" border="0" align="center" cellpadding="0" cellspacing="0">
<tr><td>
<h1 align="center">THE UNOFFICIAL DOWN AND DIRTY GUIDE To<br>Venting Oil Appliances</h1>
<p>&nbsp;</p>
<h2 align="center">&ldquo;Venting oil is as much about the connector as it is about the chimney.&rdquo;</h2>
<p>&nbsp;</p>
<h2><u>Keep these things in mind when lining oil flues</u></h2>
<ul type="disc">
<li><h3>The rules live in NFPA 31 (oil-burning equipment) and NFPA 211 (chimneys and vents), and the appliance and liner makers&rsquo; instructions come before either of them.</h3></li>
<li><h3>Most oil draft problems start in the connector (too long, too many elbows, leaky joints) or in a flue that is too big or too cold, not in the burner.</h3></li>
<li><h3>Never make the connector smaller than the appliance&rsquo;s flue collar.</h3></li>
<li><h3>Size the liner to the appliance, not to the old tile: its inside area should be at least the area of the appliance&rsquo;s vent pipe. A unit that once sat on an 8&rdquo; flue may be replaced by one that calls for 5&rdquo;, about 60% less area, so an old flue is often far too big.</h3></li>
<li><h3>Adding an appliance to the flue? The common flue needs at least the area of the largest connector plus half the area of every other connector.</h3></li>
<li><h3>Keep the connector no longer than 75% of the chimney&rsquo;s height above the connector inlet. Example: the chimney rises 20 feet above the thimble, so the connector may be at most 15 feet long.</h3></li>
<li><h3>Pitch the connector up toward the chimney at least 1/4&rdquo; per foot, and end it flush with the inside of the flue, never sticking into it.</h3></li>
<li><h3>Use 45s and Y connectors rather than 90s and tees wherever the job allows; every fitting is extra run the draft has to pull through, and two right-angle bends is the most a run should have.</h3></li>
<li><h3>Change size with a tapered increaser close to the appliance; never reduce the pipe below the collar size anywhere along the run.</h3></li>
<li><h3>Overlap every joint at least 2&rdquo;, fasten each one with three sheet-metal screws or rivets, support the run with non-combustible hangers, and seal the joints with high-temperature silicone on pressure-fired burners.</h3></li>
</ul>
<h2><u>BTU Input and Output</u></h2>
<ul type="disc">
<li><h3>Input comes from the nozzle: gallons per hour times about 138,500 Btu per gallon. Example: a 0.75 gph nozzle fires about 0.75 &times; 138,500 = 103,875 Btu/h.</h3></li>
<li><h3>Output is input times the steady-state efficiency. Example: 103,875 Btu/h at 80% is about 83,100 Btu/h.</h3></li>
<li><h3>Read the nozzle size off the service tag, or off the nozzle itself when the burner is open; the data plate may not match if someone has changed the nozzle since.</h3></li>
<li><h3>Missing one figure? Any three of these give you the fourth:</h3>
<ul type="circle">
<li><h3>the nozzle size, in gallons per hour</h3></li>
<li><h3>the input, in Btu per hour</h3></li>
<li><h3>the output, in Btu per hour</h3></li>
<li><h3>the steady-state efficiency, in percent</h3></li>
<li><h3>and remember that one gallon of No. 2 heating oil holds about 138,500 Btu (EIA).</h3></li>
</ul>
</li>
</ul>
<p>&nbsp;</p>
<p>&nbsp;</p>
<p>&nbsp;</p>
<h2><u>BAROMETRIC DAMPERS</u></h2>
<ul type="disc">
<li><h3>Most jobs take a damper the same size as the flue pipe; on tall chimneys follow the damper maker&rsquo;s sizing chart (Field Controls, for one, goes a size up on 4&rdquo; to 8&rdquo; pipe once the chimney is 16 feet or taller).</h3></li>
<li><h3>Keep it out of the turbulence right after an elbow; the damper maker&rsquo;s sheet gives the distance.</h3></li>
<li><h3>It belongs in the connector between the appliance and the chimney, in the same room as the appliance, and at least 18&rdquo; from a combustible ceiling or wall.</h3></li>
<li><h3>Never put one in the chimney itself, never where it could spill into another room or a closet, and never on a run that is under positive pressure.</h3></li>
<li><h3>When you put in a liner, put in a new damper and set it with a gauge: the old one was set for the old flue.</h3></li>
</ul>
<h2><u>OTHER THOUGHTS</u></h2>
<ul type="disc">
<li><h3>Oil flues that are dirty or wrongly sized can push carbon monoxide into the house. After cleaning or lining one, run the burner at least 5 minutes, take a draft reading and write it on the ticket; one boiler maker asks for at least &minus;0.02 in. w.c. over the fire.</h3></li>
<li><h3>Power venters and draft inducers are for the burner technician trained on them, wired and set up exactly as their maker says.</h3></li>
<li><h3>Use a real draft gauge that reads to hundredths of an inch of water column; smoke from a match only tells you which way the air is going.</h3></li>
<li><h3>How thick does the galvanized pipe have to be? The table below gives the minimum gauge by diameter (NFPA 119B, as reproduced in a local code; 16&rdquo; pipe takes 16 gauge). The fittings table after it shows the feet Field Controls adds for a 6&rdquo; 90 and 45; for every other cell use the draft-control maker&rsquo;s TEPL chart.</h3></li>
</ul>
<table width="75%" border="0" align="center" cellpadding="5" cellspacing="0">
<tr><td width="153"><h2 align="center"><u>Galvanized Pipe Diameter</u></h2></td><td width="174"><h2 align="center"><u>Use this Guage</u></h2></td></tr>
<tr><td width="153"></td><td width="174"></td></tr>
<tr><td width="153"><h3 align="center">Under 6&rdquo;</h3></td><td width="174"><h3 align="center">26</h3></td></tr>
<tr><td width="153"><h3 align="center">6&rdquo; to under 10&rdquo;</h3></td><td width="174"><h3 align="center">24</h3></td></tr>
<tr><td width="153"><h3 align="center">10&rdquo; to 12&rdquo;</h3></td><td width="174"><h3 align="center">22</h3></td></tr>
<tr><td width="153"><h3 align="center">14&rdquo; to under 16&rdquo;</h3></td><td width="174"><h3 align="center">20</h3></td></tr>
</table>
<h3 align="center">How Many Feet of Run Do I Add for Fittings?</h3>
<table border="0" align="center" cellpadding="0" cellspacing="0">
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">&nbsp;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">3&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">4&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">5&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">6&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">7&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">8&rdquo;</h2></td><td width="74" bgcolor="#99CCFF"><h2 align="center">9&rdquo;</h2></td></tr>
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">Tee</h2></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td></tr>
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">Y</h2></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td></tr>
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">90</h2></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">11</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td></tr>
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">45</h2></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">5</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td><td width="74"><h4 align="center">See chart</h4></td></tr>
<tr><td width="104" bgcolor="#99CCFF"><h2 align="center">Reducers</h2></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td><td width="74"><h4 align="center">See charts</h4></td></tr>
</table>
</td></tr>
</table>
)";
} // namespace

DUGOil::DUGOil()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Venting Oil Appliances"), document()) {}

QString DUGOil::document() {
    return QString::fromUtf8(oilDocument);
}
