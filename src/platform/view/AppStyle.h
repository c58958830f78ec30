#pragma once

#include <QProxyStyle>

// A rounded box with an optional border (an invalid colour: none) drawn inside the rectangle.
void drawRoundedBox(QPainter* painter, const QRect& rect, const QColor& fill, const QColor& border, int borderWidth,
                    int radius);

// The app's one look, drawn on top of Fusion: buttons by their role, white inputs with a thin
// border, touch-sized check marks, slider handles, list rows and thin overlay scroll bars. Drawn
// by the style rather than a style sheet, a control costs no more to build than a plain one.
class AppStyle : public QProxyStyle {
public:
    AppStyle();

    void polish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    void drawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawTile(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const;
    void drawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};
