/*
 * Translates keys, modifiers and mouse buttons between Qt's numbering and the model's, with no
 * state of its own. Input events go from Qt to the model's codes, while keySequence goes the other
 * way for shortcuts. Both directions rely on letters and digits having equal codes and on the
 * function keys being consecutive.
 */
#include "ui/key_codes.h"

#include "core/window/form1_model.h"

namespace vendilo::ui {

int virtualKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt uses the same codes for letters and digits
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vendilo::kKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    // The main and keypad Enter keys become one code, so the model cannot tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return vendilo::kKeyAlt;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: return 0;
    }
}

// Modifiers without a model bit, such as Meta or the keypad flag, are dropped.
int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= vendilo::kShift;
    if (modifiers & Qt::ControlModifier) bits |= vendilo::kCtrl;
    if (modifiers & Qt::AltModifier) bits |= vendilo::kAlt;
    return bits;
}

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return vendilo::kLeftButton;
    case Qt::RightButton: return vendilo::kRightButton;
    case Qt::MiddleButton: return vendilo::kMiddleButton;
    default: return 0;
    }
}

bool isMenuKey(const QKeyEvent* e) {
    // The keypad flag is removed first, since the comparisons below demand an exact set of
    // modifiers.
    const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (e->key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

QKeySequence keySequence(KeyChord chord) {
    int key = chord.keyCode;  // letters and digits are the same in both
    // Shifts the 24 function keys by their distance from F1: kKeyF1 + 4 becomes Key_F5.
    if (key >= vendilo::kKeyF1 && key < vendilo::kKeyF1 + 24)
        key = Qt::Key_F1 + (key - vendilo::kKeyF1);
    Qt::KeyboardModifiers modifiers;
    if (chord.shift & vendilo::kShift) modifiers |= Qt::ShiftModifier;
    if (chord.shift & vendilo::kCtrl) modifiers |= Qt::ControlModifier;
    if (chord.shift & vendilo::kAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace vendilo::ui
