#include "ui/references/tepl/TeplMain.h"

#include "platform/controls/Page.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"
#include "ui/shell/SourcesLine.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const ReferenceText::Section sections[] = {
    {"Total Equivalent Pipe Length",
     "Pellet stove makers size the vent by its equivalent length: every fitting counts as so many feet of straight "
     "pipe, and the total decides whether 3 in vent is enough."},
    {"Equivalent length of each part",
     "• 90° elbow or tee: 5 ft\n"
     "• 45° elbow: 3 ft (one maker's rule, as quoted, counts 2.5 ft; sources differ, so 3 ft gives the safer "
     "total)\n"
     "• Horizontal pipe: 1 ft for each foot\n"
     "• Vertical pipe: 0.5 ft for each foot\n"
     "(Dansons and Quadra-Fire manuals.)"},
    {"Worked example (Quadra-Fire)", "3 × 90° elbows = 15 ft\n"
                                     "7 ft of horizontal pipe = 7 ft\n"
                                     "2 ft of vertical pipe = 1 ft\n"
                                     "Total = 23 equivalent ft"},
    {"3 in or 4 in vent",
     "• The makers print a chart of equivalent length against altitude: below its line 3 in or 4 in may be used, "
     "above it 4 in only. Quadra-Fire's examples: 23 ft at 8,000 ft needs 4 in; 12 ft at 6,000 ft may be 3 in or "
     "4 in.\n"
     "• Dansons: at most 30 equivalent ft, at most 33 ft of vent height and at most 10 ft of horizontal offset; at "
     "least 3 ft of vertical rise above the exhaust port is recommended.\n"
     "• Rules of thumb found online move to 4 in above about 15 equivalent ft or above 2,500 to 3,000 ft of "
     "altitude; they differ, so go by the stove maker's chart."},
    {"Makers that subtract instead (Harman)",
     "The venting chart already allows one 90° or tee; each further fitting takes length off the allowed run: "
     "vertical 90° or tee 2.5 ft, vertical 45° 1.5 ft, horizontal 90° or tee 5 ft, horizontal 45° 2.5 ft. (PB105: "
     "4 in vent only, at most 30 ft in all and 18 ft horizontal.)"},
    {"Always", "The stove's own manual wins over any of these figures."},
};
} // namespace

TeplMain::TeplMain() {
    setTitle(QStringLiteral("TEPL"));
    Chrome::backOnly(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    auto* myBC = new QFrame;
    myBC->setObjectName(QStringLiteral("myBC"));
    myBC->setStyleSheet(QStringLiteral("QFrame#myBC { border: 2px solid #263238; border-radius: 8px; "
                                       "background: #FFFFFF; }"));
    auto* column = new QVBoxLayout(myBC);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    ReferenceText::addSections(column, sections);
    column->addWidget(SourcesLine::make(QStringLiteral("TeplMain")));
    page->column()->addWidget(myBC);
    page->column()->addStretch(1);
    addElement(page);
}

void TeplMain::creationComplete() {
    view1_creationCompleteHandler();
}

void TeplMain::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("TEPL"));
}
