#include "ui/layout_palette.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace vendilo::ui {

QPalette LayoutPalette() {
    // Fusion is built into Qt, and its standard palette is light whatever the desktop uses.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion) return fusion->standardPalette();
    return QPalette(QColor(239, 239, 239));
}

}  // namespace vendilo::ui
