/*
 * Gives the program's widgets their look on top of Qt's Fusion style: some elements are painted
 * here, and whatever an override doesn't handle goes on to the base style. Qt asks for sizes and
 * rectangles first and then for painting, so the two sides share the same helpers and constants
 * and must change together. A push button's appearance comes from its "role" and "compact"
 * properties, which lookOf turns into a ButtonLook used for measuring, layout and drawing alike.
 * Nothing is kept between calls; polish alone changes the widgets themselves, by setting palettes,
 * fonts and frames.
 */
#include "platform/view/AppStyle.h"

#include "platform/view/Style.h"

#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>

namespace {
// The visible mark is smaller than the 48 px square reserved around it, so the touch target stays
// large without a heavy-looking box.
constexpr qreal markSide = 28;
constexpr int touchSide = 48;
constexpr int buttonContentHeight = 56;
constexpr int inputRadius = 4;
// An input's text keeps this far from its border.
constexpr int inputPadding = 8;
constexpr int listRowHeight = 56;
constexpr int sliderGrooveHeight = 8;

// Values of the dynamic "role" property; the strings are matched in roleOf and are case-sensitive.
enum class Role { Ordinary, Primary, Destructive, Bar, MenuItem, Tile };

// A null widget, a missing property and an unknown string all end as Ordinary, so a misspelt role
// shows as a plain button instead of failing. The property is read on each call and not cached.
Role roleOf(const QWidget* widget) {
    const QString role = widget ? widget->property("role").toString() : QString();
    if (role == QLatin1String("primary"))
        return Role::Primary;
    if (role == QLatin1String("destructive"))
        return Role::Destructive;
    if (role == QLatin1String("bar"))
        return Role::Bar;
    if (role == QLatin1String("menuItem"))
        return Role::MenuItem;
    if (role == QLatin1String("tile"))
        return Role::Tile;
    return Role::Ordinary;
}

// What a push button of one role looks like; its caption's font is set on the button itself.
struct ButtonLook {
    // Left invalid, a fill means that nothing is painted behind the caption: drawRoundedBox turns
    // it into no brush. Bar buttons rely on this to show the bar through until they are pressed.
    QColor fill;
    QColor pressedFill;
    QColor disabledFill = colourOf(Palette::alternateRow);
    QColor caption;
    QColor border; // invalid: none
    int borderWidth = 0;
    bool bottomRuleOnly = false;
    // Without this flag a focused button looks the same as an unfocused one, because the style
    // also suppresses the usual focus rectangle on buttons.
    bool focusRing = false;
    int radius = 6;
    int padding = 16;
    // A floor for the contents' width before padding, so that a button with a short caption or
    // just an icon is still wide enough to touch.
    int minContentWidth = 0;
    bool leftAligned = false;
};

// Fields that a role doesn't set keep the defaults of ButtonLook. The result is used by
// drawButton, sizeFromContents and subElementRect, so a padding or border changed here moves the
// measured size and the painted label together.
ButtonLook lookOf(const QWidget* widget, const QPalette& palette) {
    ButtonLook look;
    switch (roleOf(widget)) {
    case Role::Ordinary:
        // Taken from the widget's palette, so a button can be given its own colour. The Active
        // group is named outright, so the fill stays the same when the window loses focus.
        look.fill = palette.color(QPalette::Active, QPalette::Button);
        look.pressedFill = QColor(0xD2CCC3);
        look.caption = colourOf(Palette::text);
        look.border = colourOf(Palette::ordinaryBorder);
        look.borderWidth = 1;
        look.focusRing = true;
        break;
    case Role::Primary:
        look.fill = colourOf(Palette::primary);
        look.pressedFill = QColor(0x8F2E18);
        look.caption = colourOf(Palette::white);
        break;
    case Role::Destructive:
        look.fill = colourOf(Palette::destructive);
        look.pressedFill = look.fill;
        look.caption = colourOf(Palette::white);
        break;
    case Role::Bar:
        look.pressedFill = QColor(0x37474F);
        look.caption = colourOf(Palette::white);
        look.focusRing = true;
        look.padding = 8;
        look.minContentWidth = buttonContentHeight;
        break;
    case Role::MenuItem:
        look.fill = colourOf(Palette::white);
        look.pressedFill = look.fill;
        look.disabledFill = look.fill;
        look.caption = colourOf(Palette::text);
        look.border = colourOf(Palette::cardBorder);
        look.borderWidth = 1;
        look.bottomRuleOnly = true;
        look.radius = 0;
        look.leftAligned = true;
        break;
    // Tiles are tool buttons painted by drawTile and sized with tileInset, so they take nothing
    // from this look.
    case Role::Tile:
        break;
    }
    // Comes after the switch so that it overrides the padding of whichever role was chosen, for
    // example 16 to 6 for an ordinary button.
    if (widget && widget->property("compact").toBool())
        look.padding = 6;
    return look;
}

// The border's widths on the left, top, right and bottom.
QMargins bordersOf(const ButtonLook& look) {
    if (!look.border.isValid())
        return {};
    const int w = look.borderWidth;
    return look.bottomRuleOnly ? QMargins(0, 0, 0, w) : QMargins(w, w, w, w);
}

// Undoes what sizeFromContents adds around the width. An ordinary button of 200 x 58 loses 1 px of
// border on each side and 16 px of padding left and right, which leaves 166 x 56 starting at (17,
// 1). There is no vertical padding, as the label is centred in the height.
QRect contentsOf(const ButtonLook& look, const QRect& rect) {
    return rect.marginsRemoved(bordersOf(look)).adjusted(look.padding, 0, -look.padding, 0);
}

// A thin rule along the bottom of the rectangle, inside it.
void drawBottomRule(QPainter* painter, const QRect& rect, const QColor& colour, int width = 1) {
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 56 and a
    // width of 1 the rule fills row 56.
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
}

// The size of an input around its contents: border, padding and at least a touch target's height.
QSize inputSize(const QSize& contents) {
    // Contents of 100 x 20 become 118 x 48: 9 px on both sides, and the height raised from 22 to
    // the touch minimum. The border counts as 1 px even though a focused input draws 2, so gaining
    // focus doesn't move the layout.
    return {contents.width() + 2 * (1 + inputPadding), qMax(contents.height() + 2, touchSide)};
}

// A large menu tile: a white card that greys while pressed.
bool isTile(const QWidget* widget) {
    // Both conditions are needed: the role alone doesn't make another kind of widget a tile. A
    // null widget gives false.
    return qobject_cast<const QToolButton*>(widget) && roleOf(widget) == Role::Tile;
}
// Border plus padding. drawTile takes it off the rectangle and sizeFromContents adds it, so both
// must use this constant.
constexpr int tileInset = 1 + 8;

bool isTextArea(const QWidget* widget) {
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// A line edit of its own, not the text field inside a spin box.
bool isFramedLineEdit(const QWidget* widget) {
    // A line edit without a parent counts as one of its own, since the cast of a null parent gives
    // null.
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && edit->hasFrame() && !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget());
}

void drawInput(QPainter* painter, const QRect& rect, bool focused) {
    drawRoundedBox(painter, rect, colourOf(Palette::white),
                   focused ? colourOf(Palette::focus) : colourOf(Palette::ordinaryBorder), focused ? 2 : 1,
                   inputRadius);
}

// A list's rows show their text at 20 px, whatever the list's own font.
QStyleOptionViewItem listRow(const QStyleOptionViewItem& item) {
    // Works on a copy, as the option belongs to the caller. The metrics have to be rebuilt because
    // they don't follow a change of the font. Measuring and drawing both go through here;
    // otherwise rows would be sized for one font and painted in another.
    QStyleOptionViewItem row = item;
    row.font.setPixelSize(20);
    row.fontMetrics = QFontMetrics(row.font);
    return row;
}

// The counterpart of inputSize: 1 px of border and 8 px of padding on the left and right, just the
// border above and below.
QRect inputContents(const QRect& rect) {
    return rect.adjusted(1 + inputPadding, 1, -1 - inputPadding, -1);
}
} // namespace

void drawRoundedBox(QPainter* painter, const QRect& rect, const QColor& fill, const QColor& border, int borderWidth,
                    int radius) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the path moves inwards by half the border to keep the whole
    // stroke within the rectangle. With a border of 2 and a radius of 6 the inset is 1 and the
    // path's radius 5, which puts the stroke's outer edge back at radius 6.
    const qreal inset = border.isValid() ? borderWidth / 2.0 : 0;
    const QRectF box = QRectF(rect).adjusted(inset, inset, -inset, -inset);
    // An invalid colour means no border, and likewise no fill below, so callers can ask for just
    // an outline or just a filled shape.
    painter->setPen(border.isValid() ? QPen(border, borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (radius > 0)
        painter->drawRoundedRect(box, qMax<qreal>(0, radius - inset), qMax<qreal>(0, radius - inset));
    else
        painter->drawRect(box);
    painter->restore();
}

// The proxy takes ownership of the Fusion style. Naming it explicitly gives the same base on each
// platform in place of the native style.
AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        area->setFrameShape(QFrame::NoFrame);
        // Lets whatever is behind the scroll area show through its viewport.
        area->viewport()->setAutoFillBackground(false);
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        // The highlight set here is what drawPrimitive later fills selected rows with. The
        // highlighted text is set to the normal text colour because the fill is pale.
        QPalette palette = list->palette();
        palette.setColor(QPalette::Highlight, QColor(0xDCE8F5));
        palette.setColor(QPalette::HighlightedText, colourOf(Palette::text));
        list->setPalette(palette);
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        // The font is set on the header itself because drawControl replaces just the section's
        // background; the caption is left to the base style.
        QFont font = header->font();
        font.setPixelSize(16);
        font.setBold(true);
        header->setFont(font);
    }
}

// Cases that return have painted the element completely, or leave it blank on purpose; those that
// break reach the base style at the end.
void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        drawMark(element, option, painter);
        return;
    case PE_PanelLineEdit:
        // A line edit inside a spin box gets no panel, because drawComplexControl has already
        // painted the input box around it. A frameless one stays bare too.
        if (isFramedLineEdit(widget))
            drawInput(painter, option->rect, option->state & State_HasFocus);
        return;
    case PE_Frame:
        if (isTextArea(widget)) {
            drawInput(painter, option->rect, option->state & State_HasFocus);
            return;
        }
        if (qobject_cast<const QListView*>(widget)) {
            // The invalid fill leaves the list's background alone and draws just the outline.
            drawRoundedBox(painter, option->rect, QColor(), colourOf(Palette::cardBorder), 1, 0);
            return;
        }
        break;
    case PE_FrameFocusRect:
        // Focus shows as a stronger border on the control itself.
        if (qobject_cast<const QAbstractButton*>(widget))
            return;
        break;
    case PE_PanelItemViewItem:
        if (qobject_cast<const QListView*>(widget)) {
            // The rule is drawn after the highlight so that it stays visible on selected rows. It
            // lies in the extra pixel that sizeFromContents adds to the row's height.
            if (option->state & State_Selected)
                painter->fillRect(option->rect, option->palette.brush(QPalette::Highlight));
            drawBottomRule(painter, option->rect, colourOf(Palette::alternateRow));
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A check box or radio button is a 48 px touch square with a 28 px mark in its middle.
void AppStyle::drawMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const {
    const bool on = option->state & State_On;
    const bool enabled = option->state & State_Enabled;
    // Disabling greys the accent, so a disabled mark still shows whether it is on.
    const QColor accent = colourOf(enabled ? Palette::focus : Palette::resultNone);
    const QRectF mark =
        QRectF(0, 0, markSide, markSide)
            .translated(QPointF(option->rect.center()) - QPointF(markSide / 2.0, markSide / 2.0) + QPointF(0.5, 0.5));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(on ? accent : colourOf(Palette::secondaryText), 2));
    // A checked box is filled with the accent and carries a white tick; a radio button stays white
    // and gets an accent dot instead.
    painter->setBrush(on && element == PE_IndicatorCheckBox ? accent : colourOf(Palette::white));
    if (element == PE_IndicatorRadioButton) {
        painter->drawEllipse(mark);
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent);
            // Taking 7 px off each side of the 28 px circle leaves a dot 14 px across.
            painter->drawEllipse(mark.adjusted(7, 7, -7, -7));
        }
    } else {
        painter->drawRoundedRect(mark, 4, 4);
        if (on) {
            QPen tick(colourOf(Palette::white), 4);
            tick.setCapStyle(Qt::RoundCap);
            tick.setJoinStyle(Qt::RoundJoin);
            painter->setPen(tick);
            const QPointF o = mark.topLeft();
            // The points are offsets within the 28 px mark. They span 6 to 22 across and 8.5 to 20
            // down, and the round 4 px pen adds 2 px around them, so the tick stays inside the
            // box. A different markSide needs new points.
            painter->drawPolyline(QPolygonF{o + QPointF(6, 14.5), o + QPointF(11.5, 20), o + QPointF(22, 8.5)});
        }
    }
    painter->restore();
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    switch (element) {
    case CE_PushButton:
        drawButton(option, painter, widget);
        return;
    case CE_ItemViewItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && qobject_cast<const QListView*>(widget)) {
            // The base style lays out the row and comes back to drawPrimitive for its background,
            // so the highlight and the rule are still painted here.
            const QStyleOptionViewItem row = listRow(*item);
            QProxyStyle::drawControl(element, &row, painter, widget);
            return;
        }
        break;
    case CE_HeaderSection:
        // Covers just the section's background; the caption is a separate element.
        painter->fillRect(option->rect, colourOf(Palette::ordinary));
        drawBottomRule(painter, option->rect, colourOf(Palette::cardBorder));
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Paints the box first, then the caption over it, both from the same ButtonLook. An option that
// isn't a button's is ignored.
void AppStyle::drawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return;
    const ButtonLook look = lookOf(widget, option->palette);
    const bool enabled = option->state & State_Enabled;
    // A checked button has State_On and so looks the same as one held down.
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool focused = look.focusRing && (option->state & State_HasFocus);
    QColor fill = pressed ? look.pressedFill : look.fill;
    QColor caption = look.caption;
    // Comes after the pressed colours so that a disabled button looks disabled even while it is
    // checked.
    if (!enabled) {
        fill = look.disabledFill;
        caption = colourOf(Palette::resultNone);
    }
    if (look.bottomRuleOnly) {
        painter->fillRect(option->rect, fill);
        drawBottomRule(painter, option->rect, look.border, look.borderWidth);
    } else if (focused) {
        // The ring replaces the role's own border and is drawn inside the rectangle, so the
        // caption keeps its place. Bar buttons, which have no border, get one while focused.
        drawRoundedBox(painter, option->rect, fill, colourOf(Palette::focus), 2, look.radius);
    } else {
        drawRoundedBox(painter, option->rect, fill, look.border, look.borderWidth, look.radius);
    }

    QStyleOptionButton label = *button;
    label.rect = contentsOf(look, option->rect);
    // The base style takes the caption's colour from the palette. Setting it without a colour
    // group covers the disabled state as well.
    label.palette.setColor(QPalette::ButtonText, caption);
    // The base style would centre the caption, so a left-aligned one is drawn directly, with "&"
    // still marking the mnemonic. With an icon the label goes to the base style, which places icon
    // and text together.
    if (look.leftAligned && button->icon.isNull()) {
        painter->save();
        painter->setPen(caption);
        painter->drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
    if (control == CC_Slider) {
        drawSlider(option, painter, widget);
        return;
    }
    if (control == CC_ToolButton && isTile(widget)) {
        drawTile(option, painter, widget);
        return;
    }
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option); spin && control == CC_SpinBox) {
        drawInput(painter, option->rect, false);
        if (spin->buttonSymbols != QAbstractSpinBox::NoButtons) {
            QStyleOptionSpinBox arrows = *spin;
            // The mask drops the frame and the edit field from the request, as drawInput has
            // already painted the box; just the arrows are left to the base style. Without arrows
            // the base style isn't called at all.
            arrows.subControls &= SC_SpinBoxUp | SC_SpinBoxDown;
            QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
        }
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void AppStyle::drawTile(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!tool)
        return;
    const bool pressed = option->state & (State_Sunken | State_On);
    const QColor fill = colourOf(pressed ? Palette::alternateRow : Palette::white);
    if (option->state & State_HasFocus)
        drawRoundedBox(painter, option->rect, fill, colourOf(Palette::focus), 2, 8);
    else
        drawRoundedBox(painter, option->rect, fill, colourOf(Palette::cardBorder), 1, 8);
    // The icon at the top, the caption in the room below it, on as many lines as it needs: a
    // narrow phone's tiles wrap a long caption instead of cutting it.
    const QRect inner = option->rect.adjusted(tileInset, tileInset, -tileInset, -tileInset);
    // The icon's height plus 2 px above and 2 px below; the caption gets whatever height remains.
    const QRect iconRoom(inner.left(), inner.top(), inner.width(), tool->iconSize.height() + 4);
    // The device pixel ratio asks for enough pixels to keep the icon sharp on dense screens, while
    // its position and size stay in logical pixels.
    const QPixmap icon = tool->icon.pixmap(tool->iconSize, painter->device()->devicePixelRatio(),
                                           option->state & State_Enabled ? QIcon::Normal : QIcon::Disabled);
    // QRect::center() rounds down, hence the + 1. With an inner rectangle from 9 to 108 the centre
    // is 58, and a 48 px icon starts at 35 and ends at 82, leaving 26 px on both sides.
    painter->drawPixmap(iconRoom.center().x() - tool->iconSize.width() / 2 + 1, iconRoom.top() + 2, icon);
    painter->save();
    painter->setFont(widget ? widget->font() : painter->font());
    painter->setPen(colourOf(Palette::text));
    painter->drawText(inner.adjusted(0, iconRoom.height(), 0, 0), Qt::AlignCenter | Qt::TextWordWrap, tool->text);
    painter->restore();
}

// An 8 px groove, blue up to a white round handle with a blue ring.
void AppStyle::drawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The drawing below assumes a horizontal groove, so vertical sliders keep the base style's
    // look.
    if (!slider || slider->orientation != Qt::Horizontal) {
        QProxyStyle::drawComplexControl(CC_Slider, option, painter, widget);
        return;
    }
    // Asking for the sub-control's rectangle keeps the painted handle where the slider reacts to
    // the pointer; its size comes from pixelMetric.
    const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
    // In a slider 48 px high the centre row is 23, so the groove starts at 23 - 4 + 1 = 20 and has
    // 20 px free above and below.
    const QRect groove(option->rect.left(), option->rect.center().y() - sliderGrooveHeight / 2 + 1,
                       option->rect.width(), sliderGrooveHeight);
    drawRoundedBox(painter, groove, colourOf(Palette::cardBorder), QColor(), 0, sliderGrooveHeight / 2);
    // The blue part ends under the middle of the handle, which is painted last and hides its
    // rounded end.
    const QRect done(groove.left(), groove.top(), handle.center().x() - groove.left(), groove.height());
    drawRoundedBox(painter, done, colourOf(Palette::focus), QColor(), 0, sliderGrooveHeight / 2);
    drawRoundedBox(painter, handle, colourOf(Palette::white), colourOf(Palette::focus), 2, handle.height() / 2);
}

// Turns the size of the contents into the size of the whole control. What is added here must match
// what the drawing methods and subElementRect take off again.
QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                 const QWidget* widget) const {
    switch (type) {
    case CT_PushButton: {
        const ButtonLook look = lookOf(widget, option->palette);
        const QMargins borders = bordersOf(look);
        // An ordinary button with a 100 x 20 caption becomes 100 + 32 + 2 = 134 wide and 56 + 2 =
        // 58 high. A Bar button with a 12 px caption uses the minimum of 56 and becomes 72 x 56.
        const int width =
            qMax(contents.width(), look.minContentWidth) + 2 * look.padding + borders.left() + borders.right();
        const int height = qMax(contents.height(), buttonContentHeight) + borders.top() + borders.bottom();
        return {width, height};
    }
    case CT_ToolButton:
        if (!isTile(widget))
            break;
        return contents + QSize(2 * tileInset, 2 * tileInset);
    case CT_LineEdit:
        if (!isFramedLineEdit(widget))
            break;
        return inputSize(contents);
    case CT_SpinBox:
        return inputSize(contents);
    case CT_CheckBox:
    case CT_RadioButton: {
        // The 48 px mark, the gap and the caption, no taller than the mark unless the caption is.
        const int gap = contents.width() > 0 ? pixelMetric(PM_CheckBoxLabelSpacing, option, widget) : 0;
        return {touchSide + gap + contents.width(), qMax(contents.height(), touchSide)};
    }
    case CT_Slider: {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Just the height is raised, to give the handle its full touch size.
        return {size.width(), qMax(size.height(), touchSide)};
    }
    case CT_ItemViewItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && qobject_cast<const QListView*>(widget)) {
            const QStyleOptionViewItem row = listRow(*item);
            const QSize size = QProxyStyle::sizeFromContents(type, &row, contents, widget);
            // At least 56 px for the row, plus 1 px for the rule that drawPrimitive puts along its
            // bottom.
            return {size.width(), qMax(size.height(), listRowHeight) + 1};
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect AppStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (element == SE_LineEditContents && isFramedLineEdit(widget))
        return inputContents(option->rect);
    if (element == SE_FrameContents && isTextArea(widget))
        return inputContents(option->rect);
    // A tap anywhere on a check box's or radio button's row sets it.
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
        return option->rect;
    // Uses the same rectangle as drawButton gives the label.
    if (element == SE_PushButtonContents)
        return contentsOf(lookOf(widget, option->palette), option->rect);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                               const QWidget* widget) const {
    // Without arrows the text may use the full width inside the padding, as in a line edit. With
    // arrows the base style's rectangle is kept, since it leaves room for them.
    if (control == CC_SpinBox && part == SC_SpinBoxEditField) {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (spin && spin->buttonSymbols == QAbstractSpinBox::NoButtons)
            return inputContents(option->rect);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

// The base style places captions and slider handles by these metrics, so they report the full
// touch square and not the smaller mark painted in it.
int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_SliderControlThickness:
        return touchSide;
    case PM_DefaultFrameWidth:
        // Matches the 1 px border that drawPrimitive paints around text areas and lists.
        if (isTextArea(widget) || qobject_cast<const QListView*>(widget))
            return 1;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    // Transient scroll bars lie over the contents and fade out when idle, so they take no width
    // from the layout.
    if (hint == SH_ScrollBar_Transient)
        return 1;
    // Style hints are plain integers, so the colour travels as its 32-bit ARGB value. The cast may
    // turn it negative, but the bits stay the same.
    if (hint == SH_Table_GridLineColor)
        return int(colourOf(Palette::cardBorder).rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
