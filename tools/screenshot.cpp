// Renders the window offscreen to PNG files: at start, and after one half minus three quarters
// has been calculated and reduced through real key presses and clicks. Given a folder as well,
// it also draws the window after each language was chosen from its menu item
// (window-en.png … window-de.png) and the Russian window with its number-options menu open
// (window-ru-menu.png), the English window on a dark desktop palette (window-dark.png), and the
// working of the result as its tooltip (window-working-tooltip.png), the result's context menu
// (window-result-menu.png) and the tape after a short session (window-tape.png).
// Usage: vendilo_screenshot START.png TYPICAL.png [FOLDER]

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <cstdio>

#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/number_field.h"
#include "ui/tape_window.h"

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
QPixmap withPopups(Form1& window, const QList<QWidget*>& popups) {
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window.size());
    for (QWidget* menu : popups) area |= menu->geometry().translated(-origin);
    const qreal ratio = window.devicePixelRatioF();
    QPixmap canvas(area.size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.translate(-area.topLeft());
    p.drawPixmap(0, 0, window.grab());
    for (QWidget* menu : popups) p.drawPixmap(menu->geometry().topLeft() - origin, menu->grab());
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

void click(Form1& window, const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// The working as the result's tooltip, then the result's context menu, on the window as the
// typical calculation left it.
bool drawWorking(Form1& window, const QString& folder) {
    auto* numerator = window.findChild<QLabel*>(QStringLiteral("lblRU"));
    const QPoint at = numerator->mapToGlobal(numerator->rect().center());
    QToolTip::showText(at, numerator->toolTip(), numerator);
    QTest::qWait(50);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    if (!tip) return false;
    if (!save(withPopups(window, {tip}), folder + QStringLiteral("/window-working-tooltip.png")))
        return false;
    QToolTip::hideText();

    QMenu* menu = window.contextMenu(vendilo::Menu::Result);
    menu->popup(at);
    if (!QTest::qWaitForWindowExposed(menu)) return false;
    QTest::qWait(20);
    const bool saved =
        save(withPopups(window, {menu}), folder + QStringLiteral("/window-result-menu.png"));
    menu->close();
    return saved;
}

// A short session, then the tape opened with Ctrl+Shift+T.
bool drawTape(Form1& window, const QString& folder) {
    using vendilo::Field;
    NumberField* field = window.field(Field::txt2D);
    QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);
    click(window, "CmdCalculate");  // 1/2 × 3/4
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
    click(window, "CmdCalculate");  // 1/2 : 3/4
    click(window, "cmdR_0");
    type(window, Field::txt2D, "7");
    click(window, "CmdCalculate");  // 1/2 : 3/7
    click(window, "cmdR_1");
    type(window, Field::txt1U, "22");
    type(window, Field::txt1D, "7");
    type(window, Field::txt2U, "1");
    type(window, Field::txt2D, "1");
    QTest::keyClick(window.field(Field::txt2D), Qt::Key_M, Qt::ControlModifier);
    click(window, "CmdCalculate");  // 22/7 × 1/1
    QTest::keyClick(window.field(Field::txt2D), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    TapeWindow* tape = window.tapeWindow();
    if (!QTest::qWaitForWindowExposed(tape)) return false;
    tape->resize(640, 260);
    QTest::qWait(50);
    const bool saved = save(*tape, folder + QStringLiteral("/window-tape.png"));
    tape->close();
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

    if (argc == 4) {
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (!drawWorking(window, folder)) return 1;
        if (!drawLanguages(window, folder)) return 1;
        if (!drawDark(window, folder)) return 1;
        QApplication::setPalette(QApplication::style()->standardPalette());
        if (!drawTape(window, folder)) return 1;
    }
    return 0;
}
