#pragma once

#include "platform/controls/Card.h"

// The placeholder card of the inspection list when there is no inspection yet.
class InsNoAlert : public Card {
    Q_OBJECT
public:
    explicit InsNoAlert(QWidget* parent = nullptr);
};
