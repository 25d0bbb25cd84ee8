// Renders the window offscreen to PNG files: at start, and after one half minus three quarters
// has been calculated and reduced through real key presses and clicks.
// Usage: vendilo_screenshot START.png TYPICAL.png

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/number_field.h"

namespace {

bool save(QWidget& window, const char* path) {
    if (window.grab().save(QString::fromLocal8Bit(path))) return true;
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
}

void type(Form1& window, vendilo::Field field, const char* text) {
    NumberField* widget = window.field(field);
    widget->setFocus();
    widget->selectAll();
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: vendilo_screenshot START.png TYPICAL.png\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setWindowIcon(windowIcon());
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (!save(window, argv[1])) return 1;

    using vendilo::Field;
    type(window, Field::txt1U, "1");
    type(window, Field::txt1D, "2");
    QTest::keyClick(window.field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
    type(window, Field::txt2U, "3");
    type(window, Field::txt2D, "4");
    QTest::keyClick(window.field(Field::txt2D), Qt::Key_Return);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdR_0")), Qt::LeftButton);
    QTest::qWait(50);
    return save(window, argv[2]) ? 0 : 1;
}
