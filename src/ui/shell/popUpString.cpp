#include "ui/shell/popUpString.h"

popUpString::popUpString()
    : FieldPopUp({"popUpString", 15, "#FFFFFF", 3, "#000000", Caret::AtEnd, Entry::Text}) {}
