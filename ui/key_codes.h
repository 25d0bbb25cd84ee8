#pragma once
// Qt's keys, modifiers and mouse buttons in the codes the model's handlers take.

#include <QKeyEvent>
#include <QKeySequence>
#include <Qt>

#include "core/window/commands.h"

namespace vendilo::ui {

// The window system's virtual key code of a Qt key; 0 for keys the window has no use for.
int virtualKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4, added together.
int shiftBits(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4; 0 for any other button.
int mouseButtonCode(Qt::MouseButton button);
// The keys that open a context menu from the keyboard: the menu key and Shift+F10.
bool isMenuKey(const QKeyEvent* e);
// A menu shortcut of the table of commands as Qt's key sequence.
QKeySequence keySequence(KeyChord chord);

}  // namespace vendilo::ui
