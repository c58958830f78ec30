#pragma once

#include "ui/chasecovers/ChaseCoverEditor.h"

// Changes a two-hole design.
class update2Chase : public ChaseCoverEditor {
    Q_OBJECT
public:
    update2Chase();
};
