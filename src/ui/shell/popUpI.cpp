#include "ui/shell/popUpI.h"

popUpI::popUpI()
    : FieldPopUp({"popUpI", 15, "#FFFFFF", 1, "#000000", Caret::WhereFocusPutsIt, Entry::Number}) {}
