#include "ui/shell/popUp.h"

popUp::popUp()
    : FieldPopUp({"popUp", 4, "#FFFFFF", 3, "#000000", Caret::AtEnd, Entry::Number}) {}
