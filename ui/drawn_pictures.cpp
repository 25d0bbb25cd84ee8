/*
 * Finds a picture in the build-time table by a linear search on size, ratio and path.
 */
#include "ui/drawn_pictures.h"

#include "ui/drawn_picture_table.h"

namespace vendilo::ui {

QImage drawnAtBuild(const QString& svgFile, int size, qreal ratio) {
    for (int i = 0; i < kDrawnPictureCount; ++i) {
        const DrawnPicture& p = kDrawnPictures[i];
        if (p.size != size || p.ratio != ratio || svgFile != QLatin1String(p.file)) continue;
        // This constructor wraps the table's pixels without copying; as they are const, changing
        // the image makes a copy first.
        QImage image(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    return {};
}

}  // namespace vendilo::ui
