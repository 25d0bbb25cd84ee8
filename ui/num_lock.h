#pragma once
// The keyboard's Num Lock indicator, where the window system lets us read it.

namespace vendilo::ui {

enum class NumLock { Unknown, Off, On };

// Unknown without an X11 display (offscreen, Wayland) or when the server has no such indicator.
NumLock readNumLock();

}  // namespace vendilo::ui
