#include "platform/view/Style.h"

#include "platform/view/Assets.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

QString appStyleSheet() {
    // Colours by role; {role} stands for the palette's colour of that role.
    QString sheet = QStringLiteral(R"(
QWidget#appWindow { background: {screen}; }
View { background: {screen}; color: {text}; font-size: 18px; }
View[whiteBack="true"] { background: {white}; }
QFrame#actionBar { background: {actionBar}; }
QLabel#viewTitle { color: {white}; font-size: 20px; font-weight: bold; line-height: 100%; }
QPushButton[role="bar"] { background: transparent; color: {white}; border: none; font-size: 16px;
    min-width: 56px; min-height: 56px; padding: 0 8px; }
QPushButton[role="bar"]:pressed { background: #37474F; }
QPushButton { background: {ordinary}; color: {text}; border: 1px solid {ordinaryBorder}; border-radius: 6px;
    min-height: 56px; padding: 0 16px; font-size: 18px; }
QPushButton:pressed { background: #D2CCC3; }
QPushButton:focus { border: 2px solid {focus}; }
QPushButton:disabled { color: {resultNone}; background: {alternateRow}; }
QPushButton[role="primary"] { background: {primary}; color: {white}; border: none; }
QPushButton[role="primary"]:pressed { background: #8F2E18; }
QPushButton[role="primary"]:disabled, QPushButton[role="destructive"]:disabled { background: {alternateRow}; color: {resultNone}; }
QPushButton[role="destructive"] { background: {destructive}; color: {white}; border: none; font-weight: bold; }
TileButton { background: {white}; color: {text}; border: 1px solid {cardBorder}; border-radius: 8px;
    font-size: 18px; font-weight: bold; padding: 8px; }
TileButton:pressed { background: {alternateRow}; }
TileButton:focus { border: 2px solid {focus}; }
QWidget#viewMenu { background: rgba(0, 0, 0, 90); }
QWidget#viewMenuPanel { background: {white}; border-top: 1px solid {cardBorder}; }
QPushButton[role="menuItem"] { text-align: left; background: {white}; border: none; border-bottom: 1px solid {cardBorder};
    border-radius: 0; font-size: 20px; }
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QComboBox { background: {white}; color: {text};
    border: 1px solid {ordinaryBorder}; border-radius: 4px; min-height: 46px; font-size: 18px; padding: 0 8px; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border: 2px solid {focus}; }
QLabel { color: {text}; }
QLabel[look="secondary"] { color: {secondaryText}; font-size: 14px; }
QLabel[look="heading"] { font-size: 22px; font-weight: bold; }
QLabel[look="reason"] { color: {secondaryText}; font-size: 16px; }
QCheckBox, QRadioButton { min-height: 48px; font-size: 18px; }
QCheckBox::indicator, QRadioButton::indicator { width: 48px; height: 48px; }
QSlider { min-height: 48px; }
QSlider::groove:horizontal { height: 8px; background: {cardBorder}; border-radius: 4px; }
QSlider::sub-page:horizontal { height: 8px; background: {focus}; border-radius: 4px; }
QSlider::handle:horizontal { width: 44px; height: 44px; margin: -20px 0; border-radius: 24px; background: {white};
    border: 2px solid {focus}; }
QScrollArea { border: none; background: transparent; }
QListWidget, QListView { background: {white}; border: 1px solid {cardBorder}; font-size: 20px; }
QListView::item { min-height: 56px; border-bottom: 1px solid {alternateRow}; }
QListView::item:selected { background: #DCE8F5; color: {text}; }
QHeaderView::section { background: {ordinary}; color: {text}; border: none; border-bottom: 1px solid {cardBorder};
    padding: 6px; font-size: 16px; font-weight: bold; }
QTableView { background: {white}; alternate-background-color: {alternateRow}; gridline-color: {cardBorder}; font-size: 18px; }
Card { background: {white}; border: 1px solid {cardBorder}; border-radius: 8px; }
QLabel[look="cardTitle"] { font-size: 20px; font-weight: bold; }
QLabel[look="fine"] { font-size: 12px; }
QPushButton[compact="true"] { padding: 0 6px; font-size: 16px; }
)");
    const std::pair<const char*, const char*> roles[] = {
        {"{screen}", Palette::screen},
        {"{text}", Palette::text},
        {"{actionBar}", Palette::actionBar},
        {"{primary}", Palette::primary},
        {"{destructive}", Palette::destructive},
        {"{ordinary}", Palette::ordinary},
        {"{ordinaryBorder}", Palette::ordinaryBorder},
        {"{focus}", Palette::focus},
        {"{cardBorder}", Palette::cardBorder},
        {"{alternateRow}", Palette::alternateRow},
        {"{secondaryText}", Palette::secondaryText},
        {"{resultNone}", Palette::resultNone},
        {"{white}", Palette::white},
    };
    for (const auto& [role, colour] : roles)
        sheet.replace(QLatin1String(role), QLatin1String(colour));
    return sheet;
}

namespace {
constexpr qreal markSide = 28;

// Touch-sized check marks and thin scroll bars that lie over the content, on top of Fusion.
class AppStyle : public QProxyStyle {
public:
    AppStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // A check box or radio button is a 48 px touch square with a 28 px mark in its middle.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool on = option->state & State_On;
        const bool enabled = option->state & State_Enabled;
        const QColor accent(QString::fromLatin1(enabled ? Palette::focus : Palette::resultNone));
        const QRectF mark = QRectF(0, 0, markSide, markSide)
                                .translated(QPointF(option->rect.center()) - QPointF(markSide / 2.0, markSide / 2.0) +
                                            QPointF(0.5, 0.5));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(on ? accent : QColor(QString::fromLatin1(Palette::secondaryText)), 2));
        painter->setBrush(on && element == PE_IndicatorCheckBox ? accent : QColor(QString::fromLatin1(Palette::white)));
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(mark);
            if (on) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(accent);
                painter->drawEllipse(mark.adjusted(7, 7, -7, -7));
            }
        } else {
            painter->drawRoundedRect(mark, 4, 4);
            if (on) {
                QPen tick(QColor(QString::fromLatin1(Palette::white)), 4);
                tick.setCapStyle(Qt::RoundCap);
                tick.setJoinStyle(Qt::RoundJoin);
                painter->setPen(tick);
                const QPointF o = mark.topLeft();
                painter->drawPolyline(QPolygonF{o + QPointF(6, 14.5), o + QPointF(11.5, 20), o + QPointF(22, 8.5)});
            }
        }
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_Transient)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void applyAppStyle() {
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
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
    painter.fillRect(mark.rect(), QColor(QString::fromLatin1(Palette::white)));
    painter.end();
    button->setIcon(QIcon(mark));
}

// A control not yet polished takes its properties' look when it is first shown; one already
// shown is polished again.
static void repolishIfShown(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

static void setRole(QPushButton* button, const char* role) {
    whitenIcon(button);
    button->setProperty("role", QString::fromLatin1(role));
    repolishIfShown(button);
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
    setRole(button, "destructive");
}

void makeCompact(QPushButton* button) {
    button->setProperty("compact", true);
    repolishIfShown(button);
}

void makeReason(QLabel* label) {
    label->setWordWrap(true);
    setTextLook(label, TextLook::Reason);
}

// The value of the "look" property that the style sheet's label rules ask for.
static QVariant lookName(TextLook look) {
    switch (look) {
    case TextLook::Body:
        return {};
    case TextLook::Secondary:
        return QStringLiteral("secondary");
    case TextLook::Heading:
        return QStringLiteral("heading");
    case TextLook::Reason:
        return QStringLiteral("reason");
    case TextLook::CardTitle:
        return QStringLiteral("cardTitle");
    case TextLook::Fine:
        return QStringLiteral("fine");
    }
    return {};
}

void setTextLook(QWidget* label, TextLook look) {
    label->setProperty("look", lookName(look));
    repolishIfShown(label);
}
