// The floor of a keystroke's way to the screen: a Qt window holding one multi-line field, as the
// real window's number fields are, with "5" in it and the caret after it.
#include <QApplication>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPlainTextEdit field;
    field.setWindowTitle(QStringLiteral("One field"));
    field.setPlainText(QStringLiteral("5"));
    field.moveCursor(QTextCursor::End);
    field.resize(200, 60);
    field.show();
    return app.exec();
}
