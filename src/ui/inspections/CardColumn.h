#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QScrollArea;

// A column of cards, one below the other in order, inside a scrolling page. Only the cards on
// screen, and those within half a screen's height of it, exist as widgets: they are made as they
// come near and dropped when they go far, so the column costs the same whatever its length.
// A card not yet made counts as high as the first card made.
class CardColumn : public QWidget {
    Q_OBJECT
public:
    // Makes the card at `index`, without a parent; the column takes it in.
    using Factory = std::function<QWidget*(int index)>;

    explicit CardColumn(QWidget* parent = nullptr);

    // Replaces the cards with `count` cards that `makeCard` makes on demand.
    void setCards(int count, Factory makeCard);
    // The space left below each card.
    void setSpacing(int spacing);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* scroller() const;
    void watchScroller();
    // The part of the column the page shows, in the column's coordinates.
    QRect shownPart() const;
    void placeCards();
    void makeCardsNear(int top, int bottom);
    void dropCardsOutside(int top, int bottom);
    int measure(QWidget* card) const;
    // Keeps a card's measured height; the first one measured stands for the cards not yet made.
    void remember(int index, int height);
    int heightOf(int index) const;
    // The card's height with the space below it.
    int slotOf(int index) const;

    Factory m_makeCard;
    // Heights of the cards measured so far (0: not yet made), at the width m_width.
    std::vector<int> m_heights;
    std::map<int, QWidget*> m_cards;
    int m_estimate = 0;
    int m_spacing = 0;
    int m_width = -1;
    QPointer<QScrollArea> m_watched;
    // Kept apart from the scroll area, which may be half destroyed when its viewport reports.
    QPointer<QWidget> m_viewport;
    bool m_placing = false;
};
