#pragma once

#include "ui/chasecovers/ChaseCoverEditor.h"

// Changes a one-hole design; Cancel leaves it under a fresh list.
class update1Chase : public ChaseCoverEditor {
    Q_OBJECT
public:
    update1Chase();
};
