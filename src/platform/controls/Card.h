#pragma once

#include <QFrame>

// A white card with a thin border and round corners; what it holds lies inside the border.
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
