#pragma once

#include <QWidget>

class QBoxLayout;

// Buttons side by side while they fit the row's width at their full captions, one above the other
// (in the same order) when they do not.
class ButtonRow : public QWidget {
    Q_OBJECT
public:
    explicit ButtonRow(QWidget* parent = nullptr);

    void addButton(QWidget* button);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    // The row's height at a width: one button high side by side, all of them one above the other.
    int heightAt(int width) const;
    bool fitsSideBySide(int width) const;
    int widthSideBySide() const;

    QBoxLayout* m_layout;
    QList<QWidget*> m_buttons;
};
