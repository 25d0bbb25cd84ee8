// The window on a dark desktop: whatever palette the desktop gives the application, the minus
// bars, the fraction bars and the operation glyphs keep the contrast of the layout's own colours
// against what lies behind them.

#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>

#include "tests/support/contrast.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;
using vendilo::test::probe::contrast;
using vendilo::test::probe::luminance;

namespace {

// What a dark desktop theme hands to Qt applications.
QPalette darkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Black on the layout's light grey is about 17.
constexpr double kLeast = 7.0;

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { desktop = QApplication::palette(); }
    void cleanup() {
        f.reset();
        QApplication::setPalette(desktop);
    }

    void darkAtStart_data() { rows(); }
    void darkAtStart();
    void turnsDarkWhileRunning_data() { rows(); }
    void turnsDarkWhileRunning();

private:
    void rows();
    void check();
    // A point of the window picture, given in a control's own logical pixels.
    QColor at(const QWidget* widget, QPoint point) const {
        const qreal ratio = picture.devicePixelRatio();
        const QPoint p = widget->mapTo(&f->form, point);
        return picture.pixelColor(QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio)));
    }
    // The darkest pixel of the middle of a control: its glyph.
    QColor darkest(const QWidget* widget, int size) const {
        const QPoint centre = widget->rect().center();
        QColor dark = Qt::white;
        for (int y = centre.y() - size / 2; y < centre.y() + size / 2; ++y)
            for (int x = centre.x() - size / 2; x < centre.x() + size / 2; ++x) {
                const QColor c = at(widget, QPoint(x, y));
                if (luminance(c) < luminance(dark)) dark = c;
            }
        return dark;
    }

    QPalette desktop;
    std::unique_ptr<FormFixture> f;
    QImage picture;
};

void PaletteTest::rows() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("what");
    for (const char* bar : {"S1", "S2", "SR"}) QTest::newRow(bar) << bar << "minus bar";
    for (const char* bar : {"Line1", "Line2", "Line3"}) QTest::newRow(bar) << bar << "fraction bar";
    for (const char* key : {"tbrMOA", "tbrMOS", "tbrMOM", "tbrMOD"})
        QTest::newRow(key) << key << "toolbar glyph";
    QTest::newRow("CmdCalculate") << "CmdCalculate"
                                  << "button glyph";
    for (const char* frame : {"fraAll_0", "fraAll_1", "fraAll_2"})
        QTest::newRow(frame) << frame << "caption";
}

void PaletteTest::darkAtStart() {
    QApplication::setPalette(darkPalette());
    f = std::make_unique<FormFixture>();
    check();
}

void PaletteTest::turnsDarkWhileRunning() {
    f = std::make_unique<FormFixture>();
    QApplication::setPalette(darkPalette());
    check();
}

void PaletteTest::check() {
    QFETCH(QString, control);
    QFETCH(QString, what);
    // Both numbers negative, and so their sum: all three minus bars shown.
    f->action(QStringLiteral("mnuNOFN"))->trigger();
    f->action(QStringLiteral("mnuNOSN"))->trigger();
    f->type(Field::txt1U, QStringLiteral("1"));
    QTest::mouseClick(f->find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    f->form.clientArea()->setFocus();
    QTest::qWait(20);
    const QPixmap grabbed = f->form.grab();
    picture = grabbed.toImage();
    picture.setDevicePixelRatio(grabbed.devicePixelRatio());

    QWidget* widget = what == QLatin1String("toolbar glyph")
                          ? f->find<QToolBar>(QStringLiteral("MOT"))
                                ->widgetForAction(f->toolButton(QStringLiteral("MOT"), control))
                          : f->find(control);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QColor sign, ground;
    if (what == QLatin1String("minus bar") || what == QLatin1String("fraction bar")) {
        // The bar's middle against the frame just beside it.
        sign = at(widget, widget->rect().center());
        ground = at(widget, QPoint(-4, widget->height() / 2));
    } else if (what == QLatin1String("caption")) {
        auto* frame = qobject_cast<QGroupBox*>(widget);
        QVERIFY(!frame->title().isEmpty());
        const int height = frame->fontMetrics().height();
        QColor darkestLetter = at(widget, QPoint(8, 0)), lightest = darkestLetter;
        for (int y = 0; y < height; ++y)
            for (int x = 8; x < 8 + frame->fontMetrics().horizontalAdvance(frame->title()); ++x) {
                const QColor c = at(widget, QPoint(x, y));
                if (luminance(c) < luminance(darkestLetter)) darkestLetter = c;
                if (luminance(c) > luminance(lightest)) lightest = c;
            }
        sign = darkestLetter;
        ground = lightest;
    } else {
        // The glyph's darkest pixel against the button's face beside the picture.
        sign = darkest(widget, 24);
        ground = at(widget, QPoint(widget->width() / 2, 4));
    }
    QVERIFY2(contrast(sign, ground) >= kLeast,
             qPrintable(QStringLiteral("%1 %2 on %3: contrast %4")
                            .arg(what, sign.name(), ground.name())
                            .arg(contrast(sign, ground), 0, 'f', 1)));
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
