#include "ui/image_list.h"

#include <QSize>

// Q_INIT_RESOURCE must stand outside any namespace; the static library would otherwise drop the
// resource data at link time.
static void registerResources() { Q_INIT_RESOURCE(vendilo); }

void loadPictures() {
    static const bool done = (registerResources(), true);
    (void)done;
}

ImageList::ImageList() {
    loadPictures();
    for (int i = 1; i <= kCount; ++i)
        icons_[static_cast<std::size_t>(i)] = QIcon(QStringLiteral(":/il/%1.svg").arg(i));
}

const QIcon& ImageList::icon(int index) const {
    if (index < 1 || index > kCount) return icons_[0];
    return icons_[static_cast<std::size_t>(index)];
}

QIcon windowIcon() {
    loadPictures();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon.svg"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon16.svg"), QSize(16, 16));
    return icon;
}

QIcon clockIcon() {
    loadPictures();
    return QIcon(QStringLiteral(":/clock.svg"));
}
