#include "ui/guides/DUGFix.h"

namespace {
const char* const fixDocument = R"(<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Untitled Document</title>
</head>
<body>
<table width="100%" border="0" align="center" cellpadding="0" cellspacing="0">
<tr><td>
<h1 align="center">THE UNOFFICIAL DOWN AND DIRTY GUIDE TO<br>Fixing Things After You Screw Up<br>(or Cleaning Up Somebody Else&rsquo;s Mess)</h1>
<ul>
<li><h3><a href="#crown">It rained before the crown coating cured, and it ran down the bricks.</a></h3></li>
<li><h3><a href="#repellent">Water repellent landed where it wasn&rsquo;t wanted: on the driveway or the shingles.</a></h3></li>
<li><h3><a href="#rust">Rust stains are running down the side of the chimney.</a></h3></li>
<li><h3><a href="#oilstain">Rust-coloured stains are running down the outside of an oil flue.</a></h3></li>
<li><h3><a href="#thermix">A liner insulated with Thermix has to come out.</a></h3></li>
<li><h3><a href="#efflo">White efflorescence is spreading over a brick wall.</a></h3></li>
</ul>
<h3><a name="crown" id="crown"></a>PROBLEM: It rained before the crown coating cured, and it ran down the bricks.<br>SOLUTION: Don&rsquo;t scrub at it while it&rsquo;s wet; that only spreads it. Let it cure all the way, then take the runs off the brick with the remover the coating&rsquo;s maker names, trying it first on a spot nobody will see, and rinse well.&nbsp; Next time read the cure time on the pail, check the forecast, and carry plastic to cover a fresh crown if the sky turns on you.</h3>
<br><center>****///****</center><br><br>
<h3><a name="repellent" id="repellent"></a>PROBLEM: Water repellent landed where it wasn&rsquo;t wanted: on the driveway or the shingles.<br>SOLUTION: Move fast: most repellents come off far more easily before they cure.</h3>
<ul>
<li><h3>Blot up puddles with rags or absorbent instead of hosing them around; on concrete or blacktop, use the cleaner the repellent&rsquo;s maker recommends.&nbsp; A dark patch on concrete often fades with weather.</h3></li>
<li><h3>Call the repellent maker&rsquo;s technical line before you put any solvent on asphalt shingles: some solvents soften the asphalt and do more harm than the overspray.</h3></li>
<li><h3>Next time lay drop cloths on the drive and the roof below the chimney, spray on a calm day at low pressure, and work from the top down.</h3></li>
</ul>
<br><center>****///****</center><br><br>
<h3><a name="rust" id="rust"></a>PROBLEM: Rust stains are running down the side of the chimney.<br><br>SOLUTION: Find what is rusting before you clean anything: a galvanized cap or chase cover, the flashing, a steel lintel, old wire or nails in the masonry.&nbsp; Cleaning first only means cleaning twice.</h3>
<ul>
<li><h3>Replace the rusting part (a stainless cap or chase cover ends the problem) or, where the part is sound, clean and coat it.</h3></li>
<li><h3>Wet the masonry, then use a rust-stain remover made for masonry as its label says, testing a hidden spot first, and rinse it off thoroughly.</h3></li>
<li><h3>Wear gloves and eye protection, and wet down and cover plants, roofing and anything below that the runoff could hit.</h3></li>
</ul>
<br><center>****///****</center><br><br>
<h3><a name="oilstain" id="oilstain"></a>PROBLEM: Rust-coloured stains are running down the outside of an oil flue.<br><br>SOLUTION: Those stains are the flue telling you it is wet inside.&nbsp; Modern oil equipment sends cooler gases up the chimney; they condense, the sulfur in them turns the water to acid, and the acid eats mortar and tile and bleeds through.&nbsp; Fix the cause first, then the stain.</h3>
<ul>
<li><h3>Have the burner checked and adjusted by its technician: a burner that makes soot or runs with the wrong draft makes the flue worse.</h3></li>
<li><h3>Reline with an insulated stainless liner sized for the appliance; the burner maker Beckett strongly recommends one for exactly this reason.</h3></li>
<li><h3>Clean the stain with the product the masonry cleaner&rsquo;s maker recommends for it, following the label, after a test on a hidden spot.</h3></li>
<li><h3>Acid on a roof is bad news: it attacks metal flashing and gutters and can mark shingles.&nbsp; Wet and cover everything below the chimney and rinse with plenty of water when you are done.</h3></li>
</ul>
<br><center>****///****</center><br><br>
<h3><a name="thermix" id="thermix"></a>PROBLEM: A liner insulated with Thermix has to come out.<br><br>SOLUTION: Poured insulation turns liner and mix into one solid column, so pulling from the top rarely works at first.&nbsp; Break the mix loose, then take the liner out in pieces if it will not come out whole.</h3>
<ul>
<li><h3>Seal the appliance or fireplace opening, set up a HEPA vacuum, and wear a respirator: the dust is fine and goes everywhere.</h3></li>
<li><h3>Break up the mix with a rotary chain or whip system, working slowly from the top and the bottom so you don&rsquo;t crack the flue tile behind it.</h3></li>
<li><h3>A rigid, welded liner can be cut off in sections as it comes up.</h3></li>
<li><h3>A crimped-seam liner may unroll along its seam as you pull; pull it gently and steadily, and if it unzips, take it out in strips.</h3></li>
<li><h3>With the liner out, clean and inspect the flue before you reline: relining is one of the times for a Level II inspection.</h3></li>
</ul>
<br><center>****///****</center><br><br>
<h3><a name="efflo" id="efflo"></a>PROBLEM: White efflorescence is spreading over a brick wall.<br><br>SOLUTION: Efflorescence is salt that water carries out of the masonry and leaves on the face when it dries.&nbsp; Stop the water, and the white stops coming back.</h3>
<ul>
<li><h3>Look for the water: a missing or cracked crown, no cap, bad flashing, rain soaking porous brick, or ground water wicking up.&nbsp; New masonry also throws salt while it dries out.</h3></li>
<li><h3>Clean it off in this order:</h3>
<ul>
<li><h3>brush off what you can with a dry stiff brush (never a wire brush, which leaves rust);</h3></li>
<li><h3>wet the wall with clean water;</h3></li>
<li><h3>put on an efflorescence cleaner made for masonry, mixed and applied as its label says;</h3></li>
<li><h3>scrub with a stiff non-metal brush;</h3></li>
<li><h3>rinse from the top down with plenty of clean water.</h3></li>
</ul>
</li>
<li><h3>Let the wall dry out completely, for as long as the water repellent&rsquo;s maker asks, before you seal it.</h3></li>
<li><h3>Waterproof with a vapour-permeable repellent made for masonry; a sealer that doesn&rsquo;t breathe traps water behind the face and the brick spalls.</h3></li>
</ul>
</td></tr>
</table>
</body>
)";
} // namespace

DUGFix::DUGFix()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Fixing It"), document()) {}

QString DUGFix::document() {
    return QString::fromUtf8(fixDocument);
}
