#pragma once

#include <QFrame>

// A white card with a thin border and round corners. The app's style sheet gives cards their look
// by this type, so that the rule is tried on cards alone rather than on every frame and label.
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr)
        : QFrame(parent) {}
};
