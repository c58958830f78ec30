#pragma once

#include <QFont>
#include <QLabel>

#include <array>
#include <memory>

class QTextLayout;

// A plain-text label that wraps at word boundaries and, where one word (an e-mail address, a long
// name) is wider than the label, inside that word, so that it never needs more width than it has.
class WrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrapLabel(const QString& text = {}, QWidget* parent = nullptr);
    ~WrapLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text laid out on lines as long as it needs: its width and height unwrapped. Laying text
    // out is the costly part of a label, and most labels fit their width, so this is done once per
    // text and font and serves every width it fits.
    struct Unwrapped {
        QString text;
        QFont font;
        std::unique_ptr<QTextLayout> layout;
        int width = 0;
        int height = 0;
    };
    // A height worked out for a width the text does not fit.
    struct Wrapped {
        QString text;
        QFont font;
        int width = -1;
        int height = 0;
    };

    const Unwrapped& unwrapped() const;
    // Lays the text out at the given width; returns its height and, in `widest`, its widest line.
    int layOut(QTextLayout& layout, int width, Qt::Alignment alignment, qreal* widest = nullptr) const;
    // The height of the text laid out at the given width.
    int textHeight(int width) const;

    mutable Unwrapped m_unwrapped;
    // The last two: a layout asks for the same widths many times a pass.
    mutable std::array<Wrapped, 2> m_wrapped;
    mutable std::size_t m_older = 0;
};
