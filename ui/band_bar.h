#pragma once
// A bar of bands in one row. Each band is addressed by its key, keeps its place in the order
// they were added and holds one child (a toolbar); hiding a band moves nothing else.

#include <QString>
#include <QWidget>
#include <vector>

namespace vendilo::ui {

class BandBar : public QWidget {
public:
    explicit BandBar(QWidget* parent);

    // A band of the given width after the existing ones; the last band reaches to the bar's end.
    // An SVG background, when given, is tiled over the band.
    QWidget* addBand(const QString& key, int width, const QString& backgroundSvg = {});
    QWidget* band(const QString& key) const;
    void setBandVisible(const QString& key, bool visible);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeBands();

    struct Entry {
        QString key;
        int width;
        QWidget* widget;
    };
    std::vector<Entry> bands_;
};

}  // namespace vendilo::ui
