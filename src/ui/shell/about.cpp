#include "ui/shell/about.h"

#include "core/shell/Settings.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

about::about() {
    setTitle(QStringLiteral("About.."));
    Chrome::standard(this);

    auto* page = new Page;
    page->column()->addWidget(pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 360));

    const QString version = Application::instance()->versionNumber();
    auto* heading = new QLabel(QStringLiteral("Flumora ") + version);
    setTextLook(heading, TextLook::Heading);
    heading->setAlignment(Qt::AlignCenter);
    page->column()->addWidget(heading);

    auto* text = new QLabel(
        QStringLiteral("A field companion for chimney sweeps, venting installers and chimney inspectors.\n\n"
                       "Reference pages, venting charts and calculators, guides and diagrams, a wood-stove "
                       "troubleshooter, and forms for inspections, job sheets and chase-cover orders.\n\n"
                       "Charts and calculators help with sizing; the appliance and venting makers' instructions "
                       "and the local code always decide."));
    text->setWordWrap(true);
    page->column()->addWidget(text);

    auto* comments = new QPushButton(QStringLiteral("Send Comments And Suggestions"));
    comments->setObjectName(QStringLiteral("btnComments"));
    // The long caption fits the narrowest phone at the secondary size.
    comments->setStyleSheet(QStringLiteral("font-size: 16px;"));
    connect(comments, &QPushButton::clicked, this, &about::btnComments_clickHandler);
    page->column()->addWidget(comments);
    page->column()->addStretch(1);
    addElement(page);
}

QString about::commentsLink(const QString& feedbackEmail) {
    return QStringLiteral("mailto:") + feedbackEmail + QStringLiteral("?subject=Comments And Suggestions");
}

void about::btnComments_clickHandler() {
    Application* app = Application::instance();
    app->services().launcher->open(QUrl(commentsLink(app->setting(Settings::feedbackEmail))));
}
