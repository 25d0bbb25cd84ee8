#pragma once
// The window's pictures, all drawn from SVG so they stay crisp at every scale: the sixteen
// ilMain images addressed by index from 1, and the few pictures that live outside the list.

#include <QIcon>
#include <array>

namespace vendilo::ui {

class ImageList {
public:
    static constexpr int kCount = 16;

    // Drawn on first use; a null icon for 0 or any index outside the list.
    const QIcon& icon(int index) const;

private:
    mutable std::array<QIcon, kCount + 1> icons_;  // [0] stays null
};

QIcon windowIcon();
QIcon clockIcon();
inline constexpr const char* kCubesPicture = ":/cubes.svg";

// Makes sure the compiled-in pictures are registered; cheap after the first call.
void loadPictures();

}  // namespace vendilo::ui
