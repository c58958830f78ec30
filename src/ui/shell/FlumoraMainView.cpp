#include "ui/shell/FlumoraMainView.h"

#include "platform/controls/TileButton.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/calculators.h"
#include "ui/guides/ArticleMain.h"
#include "ui/guides/diagrams.h"
#include "ui/references/references.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Forms.h"
#include "ui/shell/phoneAndLinks.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

FlumoraMainView::FlumoraMainView()
    : m_version(new QLabel)
{
    setTitle(QStringLiteral("Main Menu"));
    Chrome::hiddenActionBar(this);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(assetPixmap(QStringLiteral("assets/New_Brantwick_logo2.png"))
                        .scaledToWidth(420, Qt::SmoothTransformation));
    column->addWidget(logo);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    const struct {
        const char* id;
        const char* caption;
        const char* icon;
        void (FlumoraMainView::*handler)();
    } buttons[] = {
        {"btnReferences", "References", "icons/charts.png", &FlumoraMainView::btnReferences_clickHandler},
        {"btnGuides", "Useful Articles", "icons/guides.png", &FlumoraMainView::btnGuides_clickHandler},
        {"btnDiagrams", "Diagram Library", "icons/diagrams.png", &FlumoraMainView::btnDiagrams_clickHandler},
        {"btnPhones", "Phone Numbers\nand Links", "icons/menu.png", &FlumoraMainView::btnPhones_clickHandler},
        {"btnCalc", "Handy Calculators", "icons/calcColor.png", &FlumoraMainView::btnCalc_clickHandler},
        {"btnForms", "Interactive Forms", "icons/forms.png", &FlumoraMainView::btnInspections_clickHandler},
    };
    int i = 0;
    for (const auto& b : buttons) {
        auto* tile = new TileButton(QString::fromLatin1(b.id), QString::fromLatin1(b.caption),
                                    QString::fromLatin1(b.icon));
        connect(tile, &QToolButton::clicked, this, b.handler);
        grid->addWidget(tile, i / 2, i % 2);
        ++i;
    }
    column->addLayout(grid, 1);

    m_version->setObjectName(QStringLiteral("version"));
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setProperty("secondary", true);
    column->addWidget(m_version);
    addElement(page);
}

QString FlumoraMainView::versionText(const QString& number, const QString& label)
{
    return QStringLiteral("Version: ") + number + (label.isEmpty() ? QString() : QStringLiteral("-") + label);
}

void FlumoraMainView::creationComplete()
{
    Application* app = Application::instance();
    m_version->setText(versionText(app->versionNumber(), app->versionLabel()));
    chrome()->setActionBarVisible(false);
    app->sendTrack(QStringLiteral("Home"));
}

void FlumoraMainView::btnReferences_clickHandler()
{
    navigator()->push<references>();
}

void FlumoraMainView::btnGuides_clickHandler()
{
    navigator()->push<ArticleMain>();
}

void FlumoraMainView::btnDiagrams_clickHandler()
{
    navigator()->push<diagrams>();
}

void FlumoraMainView::btnPhones_clickHandler()
{
    navigator()->push<phoneAndLinks>();
}

void FlumoraMainView::btnCalc_clickHandler()
{
    navigator()->push<calculators>();
}

void FlumoraMainView::btnInspections_clickHandler()
{
    navigator()->push<Forms>();
}
