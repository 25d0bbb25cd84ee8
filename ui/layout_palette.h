#pragma once
// The window's one palette: the light colours its layout is drawn for. The black minus and
// fraction bars, the black operation glyphs with their grey shadows and the white result labels
// are fixed colours of the layout; on a dark desktop palette they would nearly vanish against
// dark frames and buttons, so the window keeps these colours whatever the desktop's theme.

#include <QPalette>

namespace vendilo::ui {

QPalette LayoutPalette();

}  // namespace vendilo::ui
