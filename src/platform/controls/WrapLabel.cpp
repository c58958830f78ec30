#include "platform/controls/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>

WrapLabel::WrapLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapLabel::layOut(QTextLayout& layout, int width) const {
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setFont(font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

int WrapLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    QTextLayout layout(QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator));
    return layOut(layout, width - m.left() - m.right() - 2 * margin()) + m.top() + m.bottom() + 2 * margin();
}

QSize WrapLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    int widest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        widest = qMax(widest, fontMetrics().horizontalAdvance(line));
    const int width = qMin(widest, 480) + m.left() + m.right() + 2 * margin() + 1;
    return {width, heightForWidth(width)};
}

QSize WrapLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()};
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator));
    const int height = layOut(layout, room.width());
    int top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}
