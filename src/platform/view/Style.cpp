#include "platform/view/Style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

QString appStyleSheet() {
    return QStringLiteral(R"(
* { font-family: "DejaVu Sans", "Roboto", sans-serif; }
QWidget#appWindow { background: #F5F3EF; }
QWidget[flumoraView="true"] { background: #F5F3EF; color: #1B1B1B; font-size: 18px; }
QWidget[flumoraView="true"][whiteBack="true"] { background: #FFFFFF; }
QFrame#actionBar { background: #263238; }
QLabel#viewTitle { color: #FFFFFF; font-size: 20px; font-weight: bold; line-height: 100%; }
QPushButton[barButton="true"] { background: transparent; color: #FFFFFF; border: none; font-size: 16px;
    min-width: 56px; min-height: 56px; padding: 0 8px; }
QPushButton[barButton="true"]:pressed { background: #37474F; }
QPushButton { background: #E4E0DA; color: #1B1B1B; border: 1px solid #B8B2A8; border-radius: 6px;
    min-height: 56px; padding: 0 16px; font-size: 18px; }
QPushButton:pressed { background: #D2CCC3; }
QPushButton:focus { border: 2px solid #0B5CAD; }
QPushButton:disabled { color: #9E9E9E; background: #EEEAE4; }
QPushButton[role="primary"] { background: #B23A1E; color: #FFFFFF; border: none; }
QPushButton[role="primary"]:pressed { background: #8F2E18; }
QPushButton[role="primary"]:disabled, QPushButton[role="destructive"]:disabled { background: #EEEAE4; color: #9E9E9E; }
QPushButton[role="destructive"] { background: #8E1B10; color: #FFFFFF; border: none; font-weight: bold; }
QToolButton[tile="true"] { background: #FFFFFF; color: #1B1B1B; border: 1px solid #D6D0C6; border-radius: 8px;
    font-size: 18px; font-weight: bold; padding: 8px; }
QToolButton[tile="true"]:pressed { background: #EEEAE4; }
QToolButton[tile="true"]:focus { border: 2px solid #0B5CAD; }
QWidget#viewMenu { background: rgba(0, 0, 0, 90); }
QWidget#viewMenuPanel { background: #FFFFFF; border-top: 1px solid #D6D0C6; }
QPushButton[menuItem="true"] { text-align: left; background: #FFFFFF; border: none; border-bottom: 1px solid #D6D0C6;
    border-radius: 0; font-size: 20px; }
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QComboBox { background: #FFFFFF; color: #1B1B1B;
    border: 1px solid #B8B2A8; border-radius: 4px; min-height: 46px; font-size: 18px; padding: 0 8px; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border: 2px solid #0B5CAD; }
QLabel { color: #1B1B1B; }
QLabel[secondary="true"] { color: #4A4A4A; font-size: 14px; }
QLabel[heading="true"] { font-size: 22px; font-weight: bold; }
QCheckBox, QRadioButton { min-height: 48px; font-size: 18px; }
QCheckBox::indicator, QRadioButton::indicator { width: 32px; height: 32px; margin: 8px 8px 8px 0; }
QSlider { min-height: 48px; }
QSlider::groove:horizontal { height: 8px; background: #D6D0C6; border-radius: 4px; }
QSlider::sub-page:horizontal { height: 8px; background: #0B5CAD; border-radius: 4px; }
QSlider::handle:horizontal { width: 44px; height: 44px; margin: -20px 0; border-radius: 24px; background: #FFFFFF;
    border: 2px solid #0B5CAD; }
QScrollArea { border: none; background: transparent; }
QListWidget, QListView { background: #FFFFFF; border: 1px solid #D6D0C6; font-size: 20px; }
QListView::item { min-height: 56px; border-bottom: 1px solid #EEEAE4; }
QListView::item:selected { background: #DCE8F5; color: #1B1B1B; }
QHeaderView::section { background: #E4E0DA; color: #1B1B1B; border: none; border-bottom: 1px solid #D6D0C6;
    padding: 6px; font-size: 16px; font-weight: bold; }
QTableView { background: #FFFFFF; alternate-background-color: #EEEAE4; gridline-color: #D6D0C6; font-size: 18px; }
)");
}

namespace {
// Touch-sized hit areas and thin scroll bars that lie over the content, on top of Fusion.
class AppStyle : public QProxyStyle {
public:
    AppStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        // A tap anywhere on a check box's row, text and margins included, toggles it.
        if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 32;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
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
    QFont font(QStringLiteral("DejaVu Sans"));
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

static void setRole(QPushButton* button, const char* role) {
    whitenIcon(button);
    button->setProperty("role", QString::fromLatin1(role));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void makePrimary(QPushButton* button) {
    setRole(button, "primary");
}

void makeDestructive(QPushButton* button) {
    setRole(button, "destructive");
}
