#include "ui/shell/popUpEmail.h"

popUpEmail::popUpEmail()
    : FieldPopUp({"popUpEmail", 15, "#8D8787", 3, "#FF0000", Caret::WhereFocusPutsIt, Entry::Email}) {}
