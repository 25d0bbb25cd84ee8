// What start-up leaves to the build and to after the first frame: the pictures drawn at build
// time are the very pixels drawn from their SVG, and Qt's plugin folder is back once the window
// has painted.

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>

#include "ui/draw_picture.h"
#include "ui/drawn_picture_table.h"
#include "ui/drawn_pictures.h"
#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/platform/plugins_after_first_frame.h"
#include "ui/platform/start_position.h"

using vendilo::ui::kDrawnPictureCount;
using vendilo::ui::kDrawnPictures;

namespace {

// Compares what was prepared for start-up with what is worked out at run time. One part takes each
// entry of the build's picture table and draws it again from its SVG; another follows Qt's plugin
// folder, which a PluginsAfterFirstFrame object takes out of the library paths and gives back once
// the window has painted; the last checks the arithmetic of the window's position. The folder
// tests ask the helper here, which cleans both paths first, so another spelling of the same folder
// still matches.
bool hasQtPluginFolder() {
    const QString folder = QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& path : QCoreApplication::libraryPaths())
        if (QDir::cleanPath(path) == folder) return true;
    return false;
}

}  // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the pictures are loaded before a row or a Form1 asks for
    // them.
    void initTestCase() { vendilo::ui::loadPictures(); }

    void drawnAtBuildIsDrawnFromTheSvg_data();
    void drawnAtBuildIsDrawnFromTheSvg();
    void otherRatiosAreLeftToTheSvg();
    void pluginFolderIsBackAfterTheFirstFrame();
    void aFolderTheUserNamedStays();
    void theMenuBarStaysOnTheScreen_data();
    void theMenuBarStaysOnTheScreen();
};

void StartTest::drawnAtBuildIsDrawnFromTheSvg_data() {
    QTest::addColumn<int>("entry");
    for (int i = 0; i < kDrawnPictureCount; ++i)
        QTest::addRow("%s size %d ratio %d", kDrawnPictures[i].file, kDrawnPictures[i].size,
                      kDrawnPictures[i].ratio)
            << i;
}

void StartTest::drawnAtBuildIsDrawnFromTheSvg() {
    QFETCH(int, entry);
    const vendilo::ui::DrawnPicture& p = kDrawnPictures[entry];
    const QString file = QLatin1String(p.file);
    const QImage built = vendilo::ui::drawnAtBuild(file, p.size, p.ratio);
    // An entry without a positive size is a tile, drawn by file and ratio alone.
    const QImage now = p.size > 0 ? vendilo::ui::drawPicture(file, p.size, p.ratio)
                                  : vendilo::ui::drawTile(file, p.ratio);
    QVERIFY(!now.isNull());
    QCOMPARE(built.size(), now.size());
    QCOMPARE(built.devicePixelRatio(), now.devicePixelRatio());
    QVERIFY(built == now);
}

void StartTest::otherRatiosAreLeftToTheSvg() {
    // The table must have size 32 at ratio 1; ratio 1.5, ratio 2 or size 16 gives a null image,
    // not a scaled one.
    QVERIFY(!vendilo::ui::drawnAtBuild(QStringLiteral(":/il/1.svg"), 32, 1).isNull());
    QVERIFY(vendilo::ui::drawnAtBuild(QStringLiteral(":/il/1.svg"), 32, 1.5).isNull());
    QVERIFY(vendilo::ui::drawnAtBuild(QStringLiteral(":/il/1.svg"), 32, 2).isNull());
    QVERIFY(vendilo::ui::drawnAtBuild(QStringLiteral(":/il/1.svg"), 16, 1).isNull());
}

void StartTest::pluginFolderIsBackAfterTheFirstFrame() {
    QVERIFY(hasQtPluginFolder());
    const QStringList before = QCoreApplication::libraryPaths();
    {
        vendilo::ui::PluginsAfterFirstFrame plugins;
        QVERIFY(!hasQtPluginFolder());
        vendilo::ui::Form1 window;
        plugins.restoreAfterFirstFrame(&window);
        QVERIFY(!hasQtPluginFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The folder comes back through the event loop, perhaps after the exposure, so the check
        // waits.
        QTRY_VERIFY(hasQtPluginFolder());
        QCOMPARE(QCoreApplication::libraryPaths(), before);
    }
    // By now the window and then `plugins` are gone; its end must not add the folder again.
    QCOMPARE(QCoreApplication::libraryPaths(), before);
}

void StartTest::aFolderTheUserNamedStays() {
    const QByteArray saved = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit());
    {
        vendilo::ui::PluginsAfterFirstFrame plugins;
        QVERIFY(hasQtPluginFolder());
    }
    qputenv("QT_PLUGIN_PATH", saved);
}

void StartTest::theMenuBarStaysOnTheScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1280, 1024);
    // Half the spare room goes to each side, rounded down: (1280 - 489) / 2 = 395 and (1024 - 414)
    // / 2 = 305.
    QTest::newRow("fits: centred") << QRect(0, 0, 489, 414) << screen << QPoint(395, 305);
    QTest::newRow("panel at the top")
        << QRect(0, 0, 489, 414) << QRect(0, 30, 1280, 994) << QPoint(395, 320);
    QTest::newRow("scale 4: wider and taller") << QRect(0, 0, 1956, 1656) << screen << QPoint(0, 0);
    // A frame too tall starts at the top of the available area, y 30; centring would give 30 +
    // (994 - 1100) / 2 = -23 and put the menu bar off the screen.
    QTest::newRow("taller only, below a panel")
        << QRect(0, 0, 489, 1100) << QRect(0, 30, 1280, 994) << QPoint(395, 30);
    QTest::newRow("wider only, second screen")
        << QRect(0, 0, 1500, 400) << QRect(1280, 0, 1280, 1024) << QPoint(1280, 312);
}

void StartTest::theMenuBarStaysOnTheScreen() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(vendilo::ui::startPosition(frame, available), expected);
}

QTEST_MAIN(StartTest)
#include "tst_start.moc"
