#include "ui/shell/popUpStringI.h"

popUpStringI::popUpStringI()
    : FieldPopUp({"popUpStringI", 15, "#8D8787", 3, "#FF0000", Caret::WhereFocusPutsIt, Entry::Text}) {}
