#include "platform/view/Style.h"

#include "platform/view/AppStyle.h"
#include "platform/view/Assets.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

void applyAppStyle() {
    if (dynamic_cast<AppStyle*>(QApplication::style()))
        return;
    auto* style = new AppStyle;
    QApplication::setStyle(style);
    QPalette palette = style->standardPalette();
    palette.setColor(QPalette::Window, colourOf(Palette::screen));
    palette.setColor(QPalette::WindowText, colourOf(Palette::text));
    palette.setColor(QPalette::Base, colourOf(Palette::white));
    palette.setColor(QPalette::AlternateBase, colourOf(Palette::alternateRow));
    palette.setColor(QPalette::Text, colourOf(Palette::text));
    palette.setColor(QPalette::Button, colourOf(Palette::ordinary));
    palette.setColor(QPalette::ButtonText, colourOf(Palette::text));
    QApplication::setPalette(palette);
}

void applyAppFont() {
    // Body text of every control; a screen or control that sets its own size keeps it.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Roboto"), QStringLiteral("sans-serif")});
    font.setPixelSize(18);
    QApplication::setFont(font);
}

// The button's icon drawn in white, so that it shows on the red fill.
static void whitenIcon(QPushButton* button) {
    const QIcon icon = button->icon();
    if (icon.isNull())
        return;
    QPixmap mark = icon.pixmap(button->iconSize() * 2);
    QPainter painter(&mark);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mark.rect(), colourOf(Palette::white));
    painter.end();
    button->setIcon(QIcon(mark));
}

// A control whose role or look changes is measured and drawn again, on screen or not.
static void restyle(QWidget* widget) {
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
    widget->updateGeometry();
    widget->update();
}

static void setRole(QPushButton* button, const char* role) {
    whitenIcon(button);
    button->setProperty("role", QString::fromLatin1(role));
    restyle(button);
}

void makePrimary(QPushButton* button) {
    setRole(button, "primary");
}

void makeDestructive(QPushButton* button) {
    // A mark of its own besides the darker red, so that it is never taken for the main action.
    if (button->icon().isNull()) {
        button->setIcon(assetIcon(QStringLiteral("icons/chrome/delete.png")));
        button->setIconSize(QSize(24, 24));
    }
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    setRole(button, "destructive");
}

void makeCompact(QPushButton* button) {
    button->setProperty("compact", true);
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    restyle(button);
}

void makeReason(QLabel* label) {
    label->setWordWrap(true);
    setTextLook(label, TextLook::Reason);
}

namespace {
// A look's type size and weight over the body text, and its colour; 0 and null keep the body's.
struct Look {
    int pixelSize;
    bool bold;
    const char* colour;
};

Look lookOf(TextLook look) {
    switch (look) {
    case TextLook::Body:
        break;
    case TextLook::Secondary:
        return {14, false, Palette::secondaryText};
    case TextLook::Heading:
        return {22, true, nullptr};
    case TextLook::Reason:
        return {16, false, Palette::secondaryText};
    case TextLook::CardTitle:
        return {20, true, nullptr};
    case TextLook::Fine:
        return {12, false, nullptr};
    }
    return {0, false, nullptr};
}
} // namespace

// Only what the look changes is set on the label; the rest it keeps from the screen around it.
void setTextLook(QWidget* label, TextLook look) {
    const Look wanted = lookOf(look);
    QFont font;
    if (wanted.pixelSize > 0)
        font.setPixelSize(wanted.pixelSize);
    if (wanted.bold)
        font.setBold(true);
    label->setFont(font);
    QPalette palette;
    if (wanted.colour)
        palette.setColor(QPalette::WindowText, colourOf(wanted.colour));
    label->setPalette(palette);
}
