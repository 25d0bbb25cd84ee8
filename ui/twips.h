#pragma once
// The layout is measured in twips; 15 twips are one logical pixel.

#include <QRect>

namespace vendilo::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace vendilo::ui
