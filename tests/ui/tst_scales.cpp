// The window drawn at the scale factor this run was started with (QT_SCALE_FACTOR, which Qt
// reads only before the application starts, so ctest runs this program once per scale): every
// number field keeps its four borders, and each frame's line runs through its caption with all
// the frame's controls below it.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;

Q_DECLARE_METATYPE(vendilo::Field)

namespace {

int lightness(QRgb c) { return qGray(c); }

// A row (or column) of the picture counts as a line when nearly all of it, corners aside, is
// clearly darker than a field's white inside or the window's light grey.
bool darkRun(const QImage& image, QPoint from, QPoint step, int count) {
    int dark = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint at = from + step * i;
        if (lightness(image.pixel(at)) < 215) ++dark;
    }
    return dark * 10 >= count * 9;
}

}  // namespace

class ScalesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f.reset(); }

    void fieldsKeepTheirFourBorders_data();
    void fieldsKeepTheirFourBorders();
    void frameLineRunsThroughTheCaption_data();
    void frameLineRunsThroughTheCaption();

private:
    // The control's rectangle in the window picture's device pixels, rounded inwards.
    QRect devicePixels(const QWidget* widget) const {
        const qreal ratio = picture.devicePixelRatio();
        const QRectF logical(widget->mapTo(&f->form, QPoint(0, 0)), widget->size());
        const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
        return QRect(QPoint(qCeil(device.left()), qCeil(device.top())),
                     QPoint(qFloor(device.right()) - 1, qFloor(device.bottom()) - 1));
    }

    std::unique_ptr<FormFixture> f;
    QImage picture;
};

void ScalesTest::init() {
    f = std::make_unique<FormFixture>();
    // Both whole parts shown, so that all six fields are drawn.
    f->action(QStringLiteral("mnuNOFC"))->trigger();
    f->action(QStringLiteral("mnuNOSC"))->trigger();
    f->form.clientArea()->setFocus();
    QTest::qWait(20);
    const QPixmap grabbed = f->form.grab();
    picture = grabbed.toImage();
    picture.setDevicePixelRatio(grabbed.devicePixelRatio());
}

void ScalesTest::fieldsKeepTheirFourBorders_data() {
    QTest::addColumn<Field>("field");
    const std::pair<Field, const char*> rows[] = {{Field::txt1F, "txt1F"}, {Field::txt1U, "txt1U"},
                                                  {Field::txt1D, "txt1D"}, {Field::txt2F, "txt2F"},
                                                  {Field::txt2U, "txt2U"}, {Field::txt2D, "txt2D"}};
    for (const auto& [field, name] : rows) QTest::newRow(name) << field;
}

void ScalesTest::fieldsKeepTheirFourBorders() {
    QFETCH(Field, field);
    const QWidget* widget = f->field(field);
    QVERIFY(widget->isVisible());
    const QRect r = devicePixels(widget);
    const int inset = qCeil(3 * picture.devicePixelRatio());  // clear of rounded corners
    const int across = r.width() - 2 * inset, down = r.height() - 2 * inset;
    // The border is the outermost whole device pixel on each side, or the one inside it.
    auto edge = [&](QPoint outer, QPoint inward, QPoint along, int count) {
        return darkRun(picture, outer, along, count) ||
               darkRun(picture, outer + inward, along, count);
    };
    const qreal scale = picture.devicePixelRatio();
    QVERIFY2(edge(QPoint(r.left() + inset, r.top()), QPoint(0, 1), QPoint(1, 0), across),
             qPrintable(QStringLiteral("top border at %1").arg(scale)));
    QVERIFY2(edge(QPoint(r.left() + inset, r.bottom()), QPoint(0, -1), QPoint(1, 0), across),
             qPrintable(QStringLiteral("bottom border at %1").arg(scale)));
    QVERIFY2(edge(QPoint(r.left(), r.top() + inset), QPoint(1, 0), QPoint(0, 1), down),
             qPrintable(QStringLiteral("left border at %1").arg(scale)));
    QVERIFY2(edge(QPoint(r.right(), r.top() + inset), QPoint(-1, 0), QPoint(0, 1), down),
             qPrintable(QStringLiteral("right border at %1").arg(scale)));
    // And inside them the field is white: the text area does not cover its own border.
    QCOMPARE(lightness(picture.pixel(r.right() - 3 * inset, r.center().y())), 255);
}

void ScalesTest::frameLineRunsThroughTheCaption_data() {
    QTest::addColumn<int>("frame");
    QTest::newRow("result") << 0;
    QTest::newRow("first number") << 1;
    QTest::newRow("second number") << 2;
}

void ScalesTest::frameLineRunsThroughTheCaption() {
    QFETCH(int, frame);
    auto* box = f->find<QGroupBox>(QStringLiteral("fraAll_%1").arg(frame));
    QVERIFY(box);
    const QRect r = devicePixels(box);
    // The frame's top line, found at the right end where no caption is.
    const int x = r.right() - qCeil(12 * picture.devicePixelRatio());
    int line = -1;
    for (int y = r.top(); y < r.bottom() && line < 0; ++y)
        if (lightness(picture.pixel(x, y)) < 215) line = y;
    QVERIFY2(line >= 0, "no frame line");

    // The caption's letters reach both above and below that line.
    const QFontMetrics metrics(box->font());
    const int captionRight = r.left() + qCeil((8 + metrics.horizontalAdvance(box->title())) *
                                              picture.devicePixelRatio());
    bool above = false, below = false;
    for (int y = r.top(); y < r.top() + qCeil(metrics.height() * picture.devicePixelRatio()); ++y)
        for (int cx = r.left(); cx < captionRight; ++cx)
            if (lightness(picture.pixel(cx, y)) < 128) (y < line ? above : below) = true;
    QVERIFY2(above && below,
             qPrintable(QStringLiteral("caption not on the line at row %1").arg(line)));

    // Every control inside lies wholly below the line.
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        QVERIFY2(devicePixels(child).top() > line + 1, qPrintable(child->objectName()));
    }
}

QTEST_MAIN(ScalesTest)
#include "tst_scales.moc"
