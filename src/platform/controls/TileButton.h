#pragma once

#include <QToolButton>

// A large menu button: an icon from the install folder above its caption.
class TileButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int iconSide = 64;

    TileButton(const QString& id, const QString& caption, const QString& iconPath, QWidget* parent = nullptr);
};
