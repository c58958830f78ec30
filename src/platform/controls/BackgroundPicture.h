#pragma once

#include <QObject>
#include <QPixmap>

class QWidget;

// Draws a picture stretched over a widget's background, behind its content. With
// dimWhenDisabled the whole widget, content included, is drawn at half opacity while disabled.
// The painter belongs to the widget and goes with it.
class BackgroundPicture : public QObject {
    Q_OBJECT
public:
    BackgroundPicture(QWidget* widget, const QPixmap& picture, bool dimWhenDisabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyOpacity();

    QWidget* m_widget;
    QPixmap m_picture;
    bool m_dimWhenDisabled;
};
