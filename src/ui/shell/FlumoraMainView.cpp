#include "ui/shell/FlumoraMainView.h"

#include "platform/controls/Page.h"
#include "platform/controls/TileButton.h"
#include "platform/controls/TileGrid.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/calculators.h"
#include "ui/guides/ArticleMain.h"
#include "ui/guides/diagrams.h"
#include "ui/references/references.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Forms.h"
#include "ui/shell/phoneAndLinks.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString logo = QStringLiteral("assets/New_Brantwick_logo2.png");
constexpr int logoWidth = 420;
const QString referencesIcon = QStringLiteral("icons/charts.png");
const QString guidesIcon = QStringLiteral("icons/guides.png");
const QString diagramsIcon = QStringLiteral("icons/diagrams.png");
const QString phonesIcon = QStringLiteral("icons/menu.png");
const QString calculatorsIcon = QStringLiteral("icons/calcColor.png");
const QString formsIcon = QStringLiteral("icons/forms.png");
} // namespace

FlumoraMainView::FlumoraMainView()
    : m_version(new QLabel) {
    setTitle(QStringLiteral("Main Menu"));
    Chrome::hiddenActionBar(this);

    // A page that scrolls, so that the tiles keep their size on a turned phone.
    auto* page = new Page;
    QVBoxLayout* column = page->column();
    column->setSpacing(16);

    column->addWidget(pictureLabel(logo, logoWidth));

    auto* grid = new TileGrid;
    grid->addTile(QStringLiteral("btnReferences"), QStringLiteral("References"), referencesIcon,
                  [this] { btnReferences_clickHandler(); });
    grid->addTile(QStringLiteral("btnGuides"), QStringLiteral("Useful Articles"), guidesIcon,
                  [this] { btnGuides_clickHandler(); });
    grid->addTile(QStringLiteral("btnDiagrams"), QStringLiteral("Diagram Library"), diagramsIcon,
                  [this] { btnDiagrams_clickHandler(); });
    grid->addTile(QStringLiteral("btnPhones"), QStringLiteral("Phone Numbers\nand Links"), phonesIcon,
                  [this] { btnPhones_clickHandler(); });
    grid->addTile(QStringLiteral("btnCalc"), QStringLiteral("Handy Calculators"), calculatorsIcon,
                  [this] { btnCalc_clickHandler(); });
    grid->addTile(QStringLiteral("btnForms"), QStringLiteral("Interactive Forms"), formsIcon,
                  [this] { btnInspections_clickHandler(); });
    column->addWidget(grid, 1);

    m_version->setObjectName(QStringLiteral("version"));
    m_version->setAlignment(Qt::AlignCenter);
    setTextLook(m_version, TextLook::Secondary);
    column->addWidget(m_version);
    addElement(page);
}

QString FlumoraMainView::versionText(const QString& number, const QString& label) {
    return QStringLiteral("Version: ") + number + (label.isEmpty() ? QString() : QStringLiteral("-") + label);
}

QList<AssetRequest> FlumoraMainView::pictures() {
    QList<AssetRequest> pictures{{logo, logoWidth}};
    for (const QString& icon : {referencesIcon, guidesIcon, diagramsIcon, phonesIcon, calculatorsIcon, formsIcon})
        pictures.append({icon, TileButton::iconSide});
    return pictures;
}

void FlumoraMainView::creationComplete() {
    Application* app = Application::instance();
    m_version->setText(versionText(app->versionNumber(), app->versionLabel()));
    chrome()->setActionBarVisible(false);
    app->sendTrack(QStringLiteral("Home"));
}

void FlumoraMainView::btnReferences_clickHandler() {
    navigator()->push<references>();
}

void FlumoraMainView::btnGuides_clickHandler() {
    navigator()->push<ArticleMain>();
}

void FlumoraMainView::btnDiagrams_clickHandler() {
    navigator()->push<diagrams>();
}

void FlumoraMainView::btnPhones_clickHandler() {
    navigator()->push<phoneAndLinks>();
}

void FlumoraMainView::btnCalc_clickHandler() {
    navigator()->push<calculators>();
}

void FlumoraMainView::btnInspections_clickHandler() {
    navigator()->push<Forms>();
}
