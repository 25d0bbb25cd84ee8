// Renders the window offscreen to PNG files: at start, and after one half minus three quarters
// has been calculated and reduced through real key presses and clicks. Given a folder as well,
// it also draws the window after each language was chosen from its menu item
// (window-en.png … window-de.png) and the Russian window with its number-options menu open
// (window-ru-menu.png), and the English window on a dark desktop palette (window-dark.png).
// Usage: vendilo_screenshot START.png TYPICAL.png [FOLDER]

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/number_field.h"

using namespace vendilo::ui;

namespace {

bool save(const QPixmap& picture, const QString& path) {
    if (picture.save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool save(QWidget& window, const QString& path) { return save(window.grab(), path); }

void type(Form1& window, vendilo::Field field, const char* text) {
    NumberField* widget = window.field(field);
    widget->setFocus();
    widget->selectAll();
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

// Popups are windows of their own: draw each open one over the window at its place on the screen.
QPixmap withPopups(Form1& window, const QList<QMenu*>& popups) {
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window.size());
    for (QMenu* menu : popups) area |= menu->geometry().translated(-origin);
    const qreal ratio = window.devicePixelRatioF();
    QPixmap canvas(area.size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.translate(-area.topLeft());
    p.drawPixmap(0, 0, window.grab());
    for (QMenu* menu : popups) p.drawPixmap(menu->geometry().topLeft() - origin, menu->grab());
    return canvas;
}

bool drawLanguages(Form1& window, const QString& folder) {
    const char* languages[][2] = {
        {"mnuEn", "en"}, {"mnuRu", "ru"}, {"mnuLt", "lt"}, {"mnuDE", "de"}};
    for (const auto& [item, code] : languages) {
        window.findChild<QAction*>(QLatin1String(item))->trigger();
        QTest::qWait(20);
        if (!save(window, folder + QStringLiteral("/window-%1.png").arg(QLatin1String(code))))
            return false;
    }

    // Russian again, with the number-options menu and its first-number submenu open.
    window.findChild<QAction*>(QStringLiteral("mnuRu"))->trigger();
    auto* options = window.findChild<QMenu*>(QStringLiteral("mnuNO"));
    auto* first = window.findChild<QMenu*>(QStringLiteral("mnuNOF"));
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(options)) return false;
    options->setActiveAction(first->menuAction());
    QTest::keyClick(options, Qt::Key_Right);
    if (!QTest::qWaitForWindowExposed(first)) return false;
    QTest::qWait(20);
    const bool saved =
        save(withPopups(window, {options, first}), folder + QStringLiteral("/window-ru-menu.png"));
    first->close();
    options->close();
    return saved;
}

// The English window again, on a desktop whose palette is dark, with its operation menu open:
// the menu follows the desktop, the window keeps its own colours (window-dark.png).
bool drawDark(Form1& window, const QString& folder) {
    window.findChild<QAction*>(QStringLiteral("mnuEn"))->trigger();
    QApplication::setPalette(QPalette(QColor(53, 53, 53)));  // light text on dark grey
    auto* operations = window.findChild<QMenu*>(QStringLiteral("mnuMO"));
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(operations->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(operations)) return false;
    QTest::qWait(20);
    const bool saved =
        save(withPopups(window, {operations}), folder + QStringLiteral("/window-dark.png"));
    operations->close();
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: vendilo_screenshot START.png TYPICAL.png [FOLDER]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setWindowIcon(windowIcon());
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (!save(window, QString::fromLocal8Bit(argv[1]))) return 1;

    using vendilo::Field;
    type(window, Field::txt1U, "1");
    type(window, Field::txt1D, "2");
    QTest::keyClick(window.field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
    type(window, Field::txt2U, "3");
    type(window, Field::txt2D, "4");
    QTest::keyClick(window.field(Field::txt2D), Qt::Key_Return);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    QTest::qWait(50);
    if (!save(window, QString::fromLocal8Bit(argv[2]))) return 1;

    if (argc == 4 && !drawLanguages(window, QString::fromLocal8Bit(argv[3]))) return 1;
    if (argc == 4 && !drawDark(window, QString::fromLocal8Bit(argv[3]))) return 1;
    return 0;
}
