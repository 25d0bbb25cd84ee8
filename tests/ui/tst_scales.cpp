// The window drawn at the scale factor this run was started with (QT_SCALE_FACTOR, which Qt
// reads only before the application starts, so ctest runs this program once per scale): every
// number field keeps its four borders, the focused one whole in the highlight colour and the
// others standing out from the window; the focused push button alone shows a focus ring, standing
// out from its face and the window; each frame's line runs through its caption with all the
// frame's controls below it; and the status bar's pictures stand inside their panels' frames.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "tests/support/contrast.h"
#include "ui/status_bar.h"
#include "window_fixture.h"

using namespace vendilo::ui;
namespace probe = vendilo::test::probe;

using vendilo::Field;
using vendilo::test::FormFixture;

Q_DECLARE_METATYPE(vendilo::Field)

namespace {

int lightness(QRgb c) { return qGray(c); }

// Alike, as a colour drawn and the same colour read back from a scaled picture.
bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

const std::pair<Field, const char*> kFields[] = {{Field::txt1F, "txt1F"}, {Field::txt1U, "txt1U"},
                                                 {Field::txt1D, "txt1D"}, {Field::txt2F, "txt2F"},
                                                 {Field::txt2U, "txt2U"}, {Field::txt2D, "txt2D"}};

const char* const kButtons[] = {"Cmd1_0", "Cmd1_1", "Cmd2_0",      "Cmd2_1",
                                "cmdR_0", "cmdR_1", "CmdCalculate"};

}  // namespace

class ScalesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f.reset(); }

    void fieldsKeepTheirFourBorders_data();
    void fieldsKeepTheirFourBorders();
    void focusShowsOnItsFieldAlone_data();
    void focusShowsOnItsFieldAlone();
    void focusRingShowsOnItsButtonAlone_data();
    void focusRingShowsOnItsButtonAlone();
    void statusPicturesStandInsideTheirFrames_data();
    void statusPicturesStandInsideTheirFrames();
    void frameLineRunsThroughTheCaption_data();
    void frameLineRunsThroughTheCaption();

private:
    void grab() {
        const QPixmap grabbed = f->form.grab();
        picture = grabbed.toImage();
        picture.setDevicePixelRatio(grabbed.devicePixelRatio());
    }
    // Each side of a field whose outermost whole device pixel line, or the one inside it, does
    // not have nearly all its pixels passing: empty when all four pass.
    QStringList failingSides(const QWidget* field, const std::function<bool(QColor)>& passes) const;
    // Each side of a button along which nearly every point has, within its outer five logical
    // pixels, a band two logical pixels deep standing 3:1 or more against both the window outside
    // and the face inside: a focus ring, and not the default button's thinner outline.
    QStringList ringedSides(const QWidget* button) const;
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
    grab();
}

QStringList ScalesTest::failingSides(const QWidget* field,
                                     const std::function<bool(QColor)>& passes) const {
    const QRect r = devicePixels(field);
    const int inset = qCeil(3 * picture.devicePixelRatio());  // clear of rounded corners
    const int across = r.width() - 2 * inset, down = r.height() - 2 * inset;
    auto run = [&](QPoint from, QPoint step, int count) {
        int passed = 0;
        for (int i = 0; i < count; ++i) passed += passes(picture.pixelColor(from + step * i));
        return passed * 10 >= count * 9;
    };
    auto edge = [&](QPoint outer, QPoint inward, QPoint along, int count) {
        return run(outer, along, count) || run(outer + inward, along, count);
    };
    QStringList failing;
    if (!edge(QPoint(r.left() + inset, r.top()), QPoint(0, 1), QPoint(1, 0), across))
        failing << QStringLiteral("top");
    if (!edge(QPoint(r.left() + inset, r.bottom()), QPoint(0, -1), QPoint(1, 0), across))
        failing << QStringLiteral("bottom");
    if (!edge(QPoint(r.left(), r.top() + inset), QPoint(1, 0), QPoint(0, 1), down))
        failing << QStringLiteral("left");
    if (!edge(QPoint(r.right(), r.top() + inset), QPoint(-1, 0), QPoint(0, 1), down))
        failing << QStringLiteral("right");
    return failing;
}

QStringList ScalesTest::ringedSides(const QWidget* button) const {
    const QRect r = devicePixels(button);
    const qreal scale = picture.devicePixelRatio();
    const QColor window = picture.pixelColor(r.left() - qCeil(3 * scale), r.center().y());
    const int inset = qCeil(4 * scale);  // clear of rounded corners
    const int depth = qCeil(5 * scale), faceDepth = qCeil(6 * scale), band = qFloor(2 * scale);
    auto ringed = [&](QPoint from, QPoint along, QPoint inward, int count) {
        int passed = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint edge = from + along * i;
            const QColor face = picture.pixelColor(edge + inward * faceDepth);
            int run = 0, longest = 0;
            for (int d = 0; d < depth; ++d) {
                const QColor c = picture.pixelColor(edge + inward * d);
                const bool stands =
                    probe::contrast(c, window) >= 3.0 && probe::contrast(c, face) >= 3.0;
                run = stands ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            passed += longest >= band;
        }
        return passed * 10 >= count * 9;
    };
    const int across = r.width() - 2 * inset, down = r.height() - 2 * inset;
    QStringList sides;
    if (ringed(QPoint(r.left() + inset, r.top()), QPoint(1, 0), QPoint(0, 1), across))
        sides << QStringLiteral("top");
    if (ringed(QPoint(r.left() + inset, r.bottom()), QPoint(1, 0), QPoint(0, -1), across))
        sides << QStringLiteral("bottom");
    if (ringed(QPoint(r.left(), r.top() + inset), QPoint(0, 1), QPoint(1, 0), down))
        sides << QStringLiteral("left");
    if (ringed(QPoint(r.right(), r.top() + inset), QPoint(0, 1), QPoint(-1, 0), down))
        sides << QStringLiteral("right");
    return sides;
}

void ScalesTest::fieldsKeepTheirFourBorders_data() {
    QTest::addColumn<Field>("field");
    for (const auto& [field, name] : kFields) QTest::newRow(name) << field;
}

void ScalesTest::fieldsKeepTheirFourBorders() {
    QFETCH(Field, field);
    const QWidget* widget = f->field(field);
    QVERIFY(widget->isVisible());
    const qreal scale = picture.devicePixelRatio();
    const QStringList failing =
        failingSides(widget, [](QColor c) { return lightness(c.rgb()) < 215; });
    QVERIFY2(failing.isEmpty(),
             qPrintable(QStringLiteral("%1 border at %2").arg(failing.join(u' ')).arg(scale)));
    // And inside them the field is white: the text area does not cover its own border.
    const QRect r = devicePixels(widget);
    const int inset = qCeil(3 * scale);
    QCOMPARE(lightness(picture.pixel(r.right() - 3 * inset, r.center().y())), 255);
}

void ScalesTest::focusShowsOnItsFieldAlone_data() { fieldsKeepTheirFourBorders_data(); }

void ScalesTest::focusShowsOnItsFieldAlone() {
    QFETCH(Field, field);
    // Each field visited once, so that each had its whole text selected.
    for (const auto& [each, name] : kFields) {
        f->field(each)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(f->field(each)->textCursor().hasSelection());
    }
    f->field(field)->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    grab();
    const qreal scale = picture.devicePixelRatio();
    const QColor highlight = f->field(field)->palette().color(QPalette::Highlight);
    for (const auto& [each, name] : kFields) {
        const QWidget* widget = f->field(each);
        const QRect r = devicePixels(widget);
        const QColor window = picture.pixelColor(r.left() - qCeil(4 * scale), r.center().y());
        if (each == field) {
            const QStringList failing =
                failingSides(widget, [&](QColor c) { return near(c, highlight); });
            QVERIFY2(failing.isEmpty(), qPrintable(QStringLiteral("%1: no focus border %2 at %3")
                                                       .arg(QLatin1String(name))
                                                       .arg(failing.join(u' '))
                                                       .arg(scale)));
            continue;
        }
        const QStringList faint =
            failingSides(widget, [&](QColor c) { return probe::contrast(c, window) >= 3.0; });
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1: %2 border below 3:1 at %3")
                                                 .arg(QLatin1String(name))
                                                 .arg(faint.join(u' '))
                                                 .arg(scale)));
        // Without the focus a field shows no selection.
        for (int y = r.top() + qCeil(3 * scale); y < r.bottom() - 3 * scale; ++y)
            for (int x = r.left() + qCeil(3 * scale); x < r.right() - 3 * scale; ++x)
                QVERIFY2(
                    !near(picture.pixelColor(x, y), highlight),
                    qPrintable(QStringLiteral("%1 shows a selection").arg(QLatin1String(name))));
    }
}

void ScalesTest::focusRingShowsOnItsButtonAlone_data() {
    QTest::addColumn<QString>("button");
    for (const char* name : kButtons) QTest::newRow(name) << QString::fromLatin1(name);
}

void ScalesTest::focusRingShowsOnItsButtonAlone() {
    QFETCH(QString, button);
    // 6/4 + 9/6 calculated: every button has something to do, so each can take the focus.
    f->type(Field::txt1U, QStringLiteral("6"));
    f->type(Field::txt1D, QStringLiteral("4"));
    f->type(Field::txt2U, QStringLiteral("9"));
    f->type(Field::txt2D, QStringLiteral("6"));
    f->find<QPushButton>(QStringLiteral("CmdCalculate"))->click();
    // First a field holds the focus, with CmdCalculate the default button; then the row's button.
    for (const QString& focused : {QString(), button}) {
        QWidget* holder = focused.isEmpty() ? f->field(Field::txt1U) : f->find(focused);
        holder->setFocus(Qt::TabFocusReason);
        QVERIFY(holder->hasFocus());
        QTest::qWait(20);
        grab();
        for (const char* each : kButtons) {
            const QString name = QLatin1String(each);
            QVERIFY2(f->find(name)->isEnabled(), qPrintable(name));
            const QStringList ringed = ringedSides(f->find(name));
            const QStringList expected =
                name == focused ? QStringList{QStringLiteral("top"), QStringLiteral("bottom"),
                                              QStringLiteral("left"), QStringLiteral("right")}
                                : QStringList();
            QVERIFY2(
                ringed == expected,
                qPrintable(QStringLiteral("%1 with %2 focused at %3: ring on '%4'")
                               .arg(name, focused.isEmpty() ? QStringLiteral("a field") : focused)
                               .arg(picture.devicePixelRatio())
                               .arg(ringed.join(u' '))));
        }
    }
}

void ScalesTest::statusPicturesStandInsideTheirFrames_data() {
    QTest::addColumn<int>("panel");
    QTest::newRow("clock") << 3;
    QTest::newRow("language") << 4;
}

void ScalesTest::statusPicturesStandInsideTheirFrames() {
    QFETCH(int, panel);
    const StatusPanel* widget = f->find<StatusBar>(QStringLiteral("SBar1"))->panel(panel);
    QVERIFY(!widget->icon().isNull());
    const QRect r = devicePixels(widget);
    const qreal scale = picture.devicePixelRatio();
    const QColor window =
        picture.pixelColor(r.right() - qCeil(4 * scale), r.top() + qCeil(2 * scale));
    // From the panel's left, along its middle row: the frame's left edge, a full-height line,
    // comes before any of the picture.
    auto line = [&](int x) {
        int dark = 0;
        for (int y = r.top() + qCeil(2 * scale); y <= r.bottom() - qCeil(2 * scale); ++y)
            dark += probe::contrast(picture.pixelColor(x, y), window) > 1.3;
        return dark * 10 >= (r.height() - qCeil(4 * scale)) * 9;
    };
    int frame = -1, picturePixel = -1;
    for (int x = r.left(); x < r.left() + qCeil(40 * scale) && picturePixel < 0; ++x) {
        if (frame < 0 && line(x)) frame = x;
        if (frame >= 0 && x > frame + 1 && !line(x) &&
            probe::contrast(picture.pixelColor(x, r.center().y()), window) > 1.3)
            picturePixel = x;
    }
    QVERIFY2(frame >= 0 && frame <= r.left() + qCeil(4 * scale),
             qPrintable(QStringLiteral("frame edge at %1, panel at %2").arg(frame).arg(r.left())));
    QVERIFY2(picturePixel > frame, "the picture starts before the frame");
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
