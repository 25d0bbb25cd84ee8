/*
 * Places bands from left to right out of a vector that keeps the order of adding; adding a band or
 * resizing the bar places them all again. A band with an SVG paints its background from a cached
 * tile, taken from the pictures drawn at build time or else rendered on the spot.
 */
#include "ui/band_bar.h"

#include <QPainter>

#include "ui/draw_picture.h"
#include "ui/drawn_pictures.h"

namespace vendilo::ui {

namespace {

class Band : public QWidget {
public:
    Band(QWidget* parent, QString backgroundSvg) : QWidget(parent), svg_(std::move(backgroundSvg)) {
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (svg_.isEmpty()) return;
        const qreal ratio = devicePixelRatioF();
        // Made at the first paint, and again when the pixel ratio changes, as on a move to a
        // screen of another scale.
        if (tile_.isNull() || tile_.devicePixelRatio() != ratio) tile_ = renderTile(ratio);
        QPainter(this).drawTiledPixmap(rect(), tile_);
    }

private:
    // Drawn once at the screen's pixel ratio (at build time for ratio 1), then only copied.
    QPixmap renderTile(qreal ratio) const {
        QImage tile = drawnAtBuild(svg_, 0, ratio);
        if (tile.isNull()) tile = drawTile(svg_, ratio);
        return QPixmap::fromImage(tile);
    }

    QString svg_;
    QPixmap tile_;
};

}  // namespace

BandBar::BandBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
}

QWidget* BandBar::addBand(const QString& key, int width, const QString& backgroundSvg) {
    auto* widget = new Band(this, backgroundSvg);
    widget->setObjectName(key);
    bands_.push_back({key, width, widget});
    placeBands();
    return widget;
}

QWidget* BandBar::band(const QString& key) const {
    // If a key was added twice, the band added first is the one found.
    for (const Entry& entry : bands_)
        if (entry.key == key) return entry.widget;
    return nullptr;
}

void BandBar::setBandVisible(const QString& key, bool visible) {
    if (QWidget* widget = band(key)) widget->setVisible(visible);
}

void BandBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeBands();
}

void BandBar::placeBands() {
    int x = 0;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const bool last = i + 1 == bands_.size();
        // Widths 100 and 50 in a bar of 400 give 0 to 100 and 100 to 400: the last band's own
        // width is not used. A bar narrower than x gives the last band width 0, not a negative
        // one.
        const int width = last ? std::max(0, this->width() - x) : bands_[i].width;
        bands_[i].widget->setGeometry(x, 0, width, height());
        x += bands_[i].width;
    }
}

}  // namespace vendilo::ui
