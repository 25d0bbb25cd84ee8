// The floor of any Qt window: one empty QWidget, the size of the real window's client area.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(489, 395);
    window.show();
    return app.exec();
}
