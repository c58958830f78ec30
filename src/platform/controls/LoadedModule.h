#pragma once

#include <QFunctionPointer>

// The camera and the keyring, which only a few screens use, live in modules of their own
// (libflumora_camera.so, libflumora_keyring.so) that are loaded the first time they are used, so
// that starting the app does not load their libraries.
namespace LoadedModule {
// The function `symbol` of module `name`, loading the module on first use; null (and said once
// in the log) when the module or the function is not there.
QFunctionPointer function(const char* name, const char* symbol);
} // namespace LoadedModule
