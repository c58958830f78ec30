#include "ui/shell/Skins.h"

#include "platform/controls/BackgroundPicture.h"
#include "platform/controls/GradientButton.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "platform/view/View.h"

#include <QStyle>

namespace Skins {
namespace {
ToggleSwitch* labelledSwitch(const QString& id, const char* onText, const char* offText) {
    auto* toggle = new ToggleSwitch(QString::fromUtf8(onText), QString::fromUtf8(offText));
    toggle->setObjectName(id);
    return toggle;
}

PictureButton* pictureButton(const QString& id, const char* picture) {
    auto* button = new PictureButton(QString::fromLatin1(picture));
    button->setObjectName(id);
    return button;
}
} // namespace

void whiteBack(View* screen) {
    QPalette colours = screen->palette();
    colours.setColor(QPalette::Window, colourOf(Palette::white));
    screen->setPalette(colours);
    new BackgroundPicture(screen, assetPixmap(QStringLiteral("assets/whiteskin.png")), true);
}

void title(QWidget* container) {
    container->setAttribute(Qt::WA_StyledBackground);
    new BackgroundPicture(container, assetPixmap(QStringLiteral("ContainerSkins/titleBack.png")), false);
}

GradientButton* myButtonSkin(const QString& id, const QString& caption, const QString& iconPath) {
    auto* button = new GradientButton(caption);
    button->setObjectName(id);
    if (!iconPath.isEmpty())
        button->setIcon(assetIcon(iconPath));
    return button;
}

PictureButton* addButton(const QString& id) {
    return pictureButton(id, "buttonSkins/addButton.png");
}

PictureButton* myBackButton(const QString& id) {
    return pictureButton(id, "buttonSkins/backButton.png");
}

PictureButton* editButton(const QString& id) {
    return pictureButton(id, "buttonSkins/editButton.png");
}

PictureButton* syncButton(const QString& id) {
    return pictureButton(id, "buttonSkins/sync.png");
}

PictureButton* delButton(const QString& id) {
    return pictureButton(id, "buttonSkins/DelButton.png");
}

PictureButton* viewButton(const QString& id) {
    return pictureButton(id, "buttonSkins/viewButton.png");
}

PictureButton* addPartButton(const QString& id) {
    return pictureButton(id, "buttonSkins/addPartButton.png");
}

PictureButton* emailButton(const QString& id) {
    PictureButton* button = pictureButton(id, "EmailButton/emailUp.svg");
    button->setPicture(ButtonState::Down, QStringLiteral("EmailButton/emailDown.svg"));
    button->setPicture(ButtonState::Disabled, QStringLiteral("EmailButton/emailDisabled.svg"));
    return button;
}

ToggleSwitch* myToggle(const QString& id) {
    return labelledSwitch(id, "Inside", "Outside");
}

ToggleSwitch* toggleGasOil(const QString& id) {
    return labelledSwitch(id, "Gas", "Oil");
}

ToggleSwitch* toggleYesNo(const QString& id) {
    return labelledSwitch(id, "Yes", "No");
}

ToggleSwitch* myToggleSwitch(const QString& id) {
    return labelledSwitch(id, "1:10", "1:12");
}
} // namespace Skins
