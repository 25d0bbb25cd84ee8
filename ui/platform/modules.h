#pragma once
// The program's modules: code that needs a library only some sessions use (Qt's print support,
// libwayland-client), loaded when first needed, so that the others neither load nor link it.
// A module lies where the build and the install put it, relative to the program's folder, and
// uses nothing of the program, so that the program exports nothing to it.

#include <QString>

namespace vendilo::ui {

// The entry point of the module of that file name; null when the module cannot be loaded, with
// the loader's reason in why. A module is never unloaded: a library of Qt classes may leave Qt
// pointing into it.
void* moduleEntry(const char* fileName, const char* entry, QString* why);

}  // namespace vendilo::ui
