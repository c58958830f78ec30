#pragma once

#include <QFrame>

// The placeholder card of the inspection list when there is no inspection yet.
class InsNoAlert : public QFrame {
    Q_OBJECT
public:
    explicit InsNoAlert(QWidget* parent = nullptr);
};
