#pragma once
// The table that tools/render_pictures writes at build time.

#include <cstdint>

namespace vendilo::ui {

struct DrawnPicture {
    const char* file;  // the resource path of its SVG
    int size;          // 0 for a tile
    int ratio;
    int width, height;            // in device pixels
    const std::uint32_t* pixels;  // premultiplied ARGB, row after row
};

extern const DrawnPicture kDrawnPictures[];
extern const int kDrawnPictureCount;

}  // namespace vendilo::ui
