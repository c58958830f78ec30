#pragma once

#include <QTimer>
#include <QWidget>

// A turning ring that tells the user something is under way. It turns only while it is shown;
// screens show and hide it.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent = nullptr, int diameter = 40);

    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_diameter;
    int m_angle = 0;
    QColor m_color;
};
