#include "ui/image_list.h"

#include <QGuiApplication>
#include <QPixmap>

#include "ui/draw_picture.h"
#include "ui/drawn_pictures.h"

// Q_INIT_RESOURCE must stand outside any namespace; the static library would otherwise drop the
// resource data at link time.
static void registerResources() { Q_INIT_RESOURCE(vendilo); }

namespace vendilo::ui {

void loadPictures() {
    static const bool done = (registerResources(), true);
    (void)done;
}

namespace {

constexpr int kPictureSize = 32;

// At the screen's pixel ratio, so it is sharp at every scale: drawn at build time for ratio 1,
// from the SVG otherwise. Drawing it ourselves spares loading Qt's SVG icon-engine plugin.
QPixmap render(const QString& file, int size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QImage image = drawnAtBuild(file, size, ratio);
    if (image.isNull()) image = drawPicture(file, size, ratio);
    return QPixmap::fromImage(image);
}

QIcon svgIcon(const QString& file) {
    loadPictures();
    return QIcon(render(file, kPictureSize));
}

}  // namespace

const QIcon& ImageList::icon(int index) const {
    if (index < 1 || index > kCount) return icons_[0];
    QIcon& icon = icons_[static_cast<std::size_t>(index)];
    if (icon.isNull()) icon = svgIcon(QStringLiteral(":/il/%1.svg").arg(index));
    return icon;
}

QIcon windowIcon() {
    loadPictures();
    QIcon icon;
    icon.addPixmap(render(QStringLiteral(":/icon.svg"), 32));
    icon.addPixmap(render(QStringLiteral(":/icon16.svg"), 16));
    return icon;
}

QIcon clockIcon() { return svgIcon(QStringLiteral(":/clock.svg")); }

}  // namespace vendilo::ui
