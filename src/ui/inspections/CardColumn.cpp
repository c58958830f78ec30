#include "ui/inspections/CardColumn.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>

CardColumn::CardColumn(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CardColumn::setCards(int count, Factory makeCard) {
    for (const auto& [index, card] : m_cards)
        delete card;
    m_cards.clear();
    m_makeCard = std::move(makeCard);
    m_heights.assign(std::size_t(qMax(0, count)), 0);
    m_estimate = 0;
    watchScroller();
    placeCards();
}

void CardColumn::setSpacing(int spacing) {
    m_spacing = spacing;
    placeCards();
}

bool CardColumn::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchScroller();
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        placeCards();
    return handled;
}

bool CardColumn::eventFilter(QObject* watched, QEvent* event) {
    if (m_viewport && watched == m_viewport && event->type() == QEvent::Resize)
        placeCards();
    return QWidget::eventFilter(watched, event);
}

QScrollArea* CardColumn::scroller() const {
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent);
            area && area->widget() && area->widget()->isAncestorOf(this))
            return area;
    return nullptr;
}

void CardColumn::watchScroller() {
    QScrollArea* area = scroller();
    if (area == m_watched)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    if (m_watched)
        disconnect(m_watched->verticalScrollBar(), nullptr, this, nullptr);
    m_watched = area;
    m_viewport = area ? area->viewport() : nullptr;
    if (!area)
        return;
    m_viewport->installEventFilter(this);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardColumn::placeCards);
}

QRect CardColumn::shownPart() const {
    if (!m_watched)
        return rect();
    const QWidget* viewport = m_watched->viewport();
    return QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size());
}

// Cards are placed once the column is shown: before that its width and the page's are not yet
// the ones laid out, and cards made then would be measured again or dropped at once.
void CardColumn::placeCards() {
    if (m_placing || !m_makeCard || !isVisible())
        return;
    const QScopedValueRollback<bool> placing(m_placing, true);
    if (width() != m_width) {
        m_width = width();
        std::fill(m_heights.begin(), m_heights.end(), 0);
        m_estimate = 0;
        for (const auto& [index, card] : m_cards)
            remember(index, measure(card));
    }
    // Cards within half a screen above and below the part shown are kept ready.
    const QRect shown = shownPart();
    const int top = shown.top() - shown.height() / 2;
    const int bottom = shown.bottom() + shown.height() / 2;
    makeCardsNear(top, bottom);
    dropCardsOutside(top, bottom);

    int y = 0;
    for (int i = 0; i < int(m_heights.size()); ++i) {
        const int h = heightOf(i);
        if (const auto card = m_cards.find(i); card != m_cards.end())
            card->second->setGeometry(0, y, width(), h);
        y += slotOf(i);
    }
    if (height() != y)
        setFixedHeight(y);
}

void CardColumn::makeCardsNear(int top, int bottom) {
    int y = 0;
    for (int i = 0; i < int(m_heights.size()) && y <= bottom; ++i) {
        if (y + slotOf(i) >= top && !m_cards.count(i)) {
            QWidget* card = m_makeCard(i);
            card->setParent(this);
            remember(i, measure(card));
            // Sized before it is shown, so that it is laid out once, at its own width.
            card->setGeometry(0, y, width(), heightOf(i));
            card->show();
            m_cards.emplace(i, card);
        }
        y += slotOf(i);
    }
}

void CardColumn::dropCardsOutside(int top, int bottom) {
    int y = 0;
    std::map<int, int> tops;
    for (int i = 0; i < int(m_heights.size()); ++i) {
        if (m_cards.count(i))
            tops.emplace(i, y);
        y += slotOf(i);
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        const int cardTop = tops.at(it->first);
        if (cardTop + slotOf(it->first) < top || cardTop > bottom) {
            // A card may be dropped while one of its own events is being handled.
            it->second->hide();
            it->second->deleteLater();
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
}

int CardColumn::measure(QWidget* card) const {
    card->ensurePolished();
    const int forWidth = card->hasHeightForWidth() ? card->heightForWidth(width()) : -1;
    return forWidth > 0 ? forWidth : card->sizeHint().height();
}

void CardColumn::remember(int index, int height) {
    m_heights[std::size_t(index)] = height;
    if (m_estimate == 0)
        m_estimate = height;
}

int CardColumn::heightOf(int index) const {
    const int known = m_heights[std::size_t(index)];
    return known > 0 ? known : (m_estimate > 0 ? m_estimate : 1);
}

int CardColumn::slotOf(int index) const {
    return heightOf(index) + m_spacing;
}
