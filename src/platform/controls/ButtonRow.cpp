#include "platform/controls/ButtonRow.h"

#include <QBoxLayout>

namespace {
constexpr int gap = 8;
}

ButtonRow::ButtonRow(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(gap);
    // The row decides its own minimum: the widest button, not the buttons side by side.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ButtonRow::addButton(QWidget* button) {
    m_buttons << button;
    m_layout->addWidget(button);
    fit();
}

int ButtonRow::widthSideBySide() const {
    int width = 0;
    for (QWidget* button : m_buttons)
        if (!button->isHidden())
            width += button->sizeHint().width() + gap;
    return qMax(0, width - gap);
}

bool ButtonRow::fitsSideBySide(int width) const {
    return widthSideBySide() <= width;
}

QSize ButtonRow::sizeHint() const {
    return {widthSideBySide(), heightAt(width())};
}

QSize ButtonRow::minimumSizeHint() const {
    int widest = 0;
    for (QWidget* button : m_buttons)
        if (!button->isHidden())
            widest = qMax(widest, button->minimumSizeHint().width());
    return {widest, heightAt(width())};
}

int ButtonRow::heightAt(int width) const {
    int row = 0;
    int column = 0;
    for (QWidget* button : m_buttons) {
        if (button->isHidden())
            continue;
        const int height = qMax(button->sizeHint().height(), button->minimumHeight());
        row = qMax(row, height);
        column += height + (column > 0 ? gap : 0);
    }
    return fitsSideBySide(width) ? row : column;
}

void ButtonRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void ButtonRow::fit() {
    const auto direction = fitsSideBySide(width()) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction)
        m_layout->setDirection(direction);
    if (height() != heightAt(width()))
        updateGeometry();
}
