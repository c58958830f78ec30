#include "ui/guides/MainHomeView.h"

#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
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
    addLink(QStringLiteral("gid"), QStringLiteral("Dirty Glass"), &MainHomeView::gid_clickHandler);
    addLink(QStringLiteral("neh"), QStringLiteral("Not Hot Enough"), &MainHomeView::neh_clickHandler);
    addLink(QStringLiteral("sith"), QStringLiteral("Stove is Too Hot"), &MainHomeView::sith_clickHandler);
    addLink(QStringLiteral("ibow"), QStringLiteral("Incomplete Combustion"), &MainHomeView::ibow_clickHandler);
    addLink(QStringLiteral("o"), QStringLiteral("Odors"), &MainHomeView::o_clickHandler);
    addLink(QStringLiteral("ss"), QStringLiteral("Stove Smokes"), &MainHomeView::ss_clickHandler);
    addLink(QStringLiteral("n"), QStringLiteral("Noises"), &MainHomeView::n_clickHandler);
    addLink(QStringLiteral("tmc"), QStringLiteral("Too Much Creosote"), &MainHomeView::tmc_clickHandler);
}

void MainHomeView::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Woodstove Troubleshooter"));
}

void MainHomeView::gid_clickHandler() {
    navigator()->push<DirtyGlass>();
}

void MainHomeView::neh_clickHandler() {
    navigator()->push<NotHotEnough>();
}

void MainHomeView::sith_clickHandler() {
    navigator()->push<TooHot>();
}

void MainHomeView::ibow_clickHandler() {
    navigator()->push<IncompleteCombustion>();
}

void MainHomeView::o_clickHandler() {
    navigator()->push<Odors>();
}

void MainHomeView::ss_clickHandler() {
    navigator()->push<StoveSmokes>();
}

void MainHomeView::n_clickHandler() {
    navigator()->push<Noises>();
}

void MainHomeView::tmc_clickHandler() {
    navigator()->push<TooMuchCreosote>();
}
