#pragma once
// The window's pictures drawn once, at build time, at pixel ratio 1, so that the first frame
// copies pixels instead of parsing and drawing SVG. The build draws them with drawPicture() and
// drawTile(), so they are the very pixels those draw at run time.

#include <QImage>
#include <QString>

namespace vendilo::ui {

// The picture (size 0: the tile) drawn at build time, referring to pixels compiled into the
// program; a null image when that ratio was not drawn.
QImage drawnAtBuild(const QString& svgFile, int size, qreal ratio);

}  // namespace vendilo::ui
