#include "platform/controls/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// Wider than any text a label holds.
constexpr int unbounded = 1 << 20;

QString withLineSeparators(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
}
} // namespace

WrapLabel::WrapLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WrapLabel::~WrapLabel() = default;

int WrapLabel::layOut(QTextLayout& layout, int width, Qt::Alignment alignment, qreal* widest) const {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setFont(font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (widest)
            *widest = qMax(*widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(height);
}

const WrapLabel::Unwrapped& WrapLabel::unwrapped() const {
    if (m_unwrapped.layout && m_unwrapped.text == text() && m_unwrapped.font == font())
        return m_unwrapped;
    auto layout = std::make_unique<QTextLayout>(withLineSeparators(text()));
    qreal widest = 0;
    const int height = layOut(*layout, unbounded, Qt::AlignLeft, &widest);
    m_unwrapped = {text(), font(), std::move(layout), qCeil(widest), height};
    return m_unwrapped;
}

int WrapLabel::textHeight(int width) const {
    const Unwrapped& whole = unwrapped();
    if (width >= whole.width)
        return whole.height;
    for (const Wrapped& known : m_wrapped)
        if (known.width == width && known.text == text() && known.font == font())
            return known.height;
    QTextLayout layout(withLineSeparators(text()));
    Wrapped& slot = m_wrapped[m_older];
    slot = {text(), font(), width, layOut(layout, width, alignment())};
    m_older = 1 - m_older;
    return slot.height;
}

int WrapLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int room = width - m.left() - m.right() - 2 * margin();
    return textHeight(room) + m.top() + m.bottom() + 2 * margin();
}

QSize WrapLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = qMin(unwrapped().width, 480) + m.left() + m.right() + 2 * margin() + 1;
    return {width, heightForWidth(width)};
}

QSize WrapLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()};
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const auto draw = [&](const QTextLayout& layout, int height) {
        int top = room.top();
        if (alignment() & Qt::AlignVCenter)
            top += (room.height() - height) / 2;
        else if (alignment() & Qt::AlignBottom)
            top += room.height() - height;
        layout.draw(&painter, QPointF(room.left(), top));
    };
    // Text that fits on its own lines, left-aligned, is drawn as laid out already.
    const Unwrapped& whole = unwrapped();
    if (room.width() >= whole.width && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft) {
        draw(*whole.layout, whole.height);
        return;
    }
    QTextLayout wrapped(withLineSeparators(text()));
    const int height = layOut(wrapped, room.width(), alignment());
    draw(wrapped, height);
}
