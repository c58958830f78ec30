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

MainHomeView::MainHomeView()
    : TroubleshooterPage(QStringLiteral("Wood Stove Trouble Shooting"), QStringLiteral("MainHomeView")) {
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
