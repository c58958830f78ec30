#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A screen's scrolling content: one column with the screen margins and gaps between controls.
class Page : public QScrollArea {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }
    QWidget* content() const { return widget(); }

private:
    QVBoxLayout* m_column;
};
