#pragma once

#include "platform/controls/ButtonState.h"

#include <QAbstractButton>
#include <QMap>
#include <QString>

class QSvgRenderer;

// A button drawn as a picture, fitted and centred in the button. Each of the four states "up",
// "over", "down" and "disabled" may have its own picture; a state without one draws the "up"
// picture, so a button with one picture shows no change when pressed or disabled. Pictures are
// PNG, JPEG or SVG files below the install folder; an SVG is drawn as a vector at any size.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& upPicture, QWidget* parent = nullptr);

    void setPicture(ButtonState state, const QString& picture);
    ButtonState state() const { return buttonState(this); }
    // The picture file the present state draws.
    QString currentPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMap<ButtonState, QString> m_pictures;
    QMap<QString, QSvgRenderer*> m_vectors;
    QMap<QString, QPixmap> m_bitmaps;
};
