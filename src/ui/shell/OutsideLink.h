#pragma once

#include "platform/SettingKey.h"

#include <QString>

class View;

// A button that opens an outside web page: always enabled, so that a tap without an address in
// its setting says so in a Toast instead of doing nothing.
namespace OutsideLink {
// Hands the address of `setting` to the device's browser; `what` names the page in the message.
void open(View* screen, SettingKey setting, const QString& what);
} // namespace OutsideLink
