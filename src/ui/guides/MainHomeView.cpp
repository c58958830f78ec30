#include "ui/guides/MainHomeView.h"

#include "platform/view/Application.h"
#include "ui/guides/DirtyGlass.h"
#include "ui/guides/IncompleteCombustion.h"
#include "ui/guides/Noises.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/Odors.h"
#include "ui/guides/StoveSmokes.h"
#include "ui/guides/TooHot.h"
#include "ui/guides/TooMuchCreosote.h"

namespace {
const char* const pageText =
    "<p>Pick what the stove is doing. Each page says what you are likely to see, what usually causes it and what to "
    "check, and leads on to the causes that need a closer look.</p>"
    "<p>The stove maker's manual and the local code always come first; this guide helps you find where to look.</p>";
} // namespace

MainHomeView::MainHomeView()
    : TroubleshooterPage(QStringLiteral("Wood Stove Trouble Shooting"), QString::fromUtf8(pageText)) {
    addLink<DirtyGlass>(QStringLiteral("gid"), QStringLiteral("Dirty Glass"));
    addLink<NotHotEnough>(QStringLiteral("neh"), QStringLiteral("Not Hot Enough"));
    addLink<TooHot>(QStringLiteral("sith"), QStringLiteral("Stove is Too Hot"));
    addLink<IncompleteCombustion>(QStringLiteral("ibow"), QStringLiteral("Incomplete Combustion"));
    addLink<Odors>(QStringLiteral("o"), QStringLiteral("Odors"));
    addLink<StoveSmokes>(QStringLiteral("ss"), QStringLiteral("Stove Smokes"));
    addLink<Noises>(QStringLiteral("n"), QStringLiteral("Noises"));
    addLink<TooMuchCreosote>(QStringLiteral("tmc"), QStringLiteral("Too Much Creosote"));
}

void MainHomeView::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Woodstove Troubleshooter"));
}
