// The floor the real window's start-up is measured against: a plain Qt main window with the
// real one's make-up and widget count (a 489 x 395 client area, three menus in the bar with
// two submenus and a popup menu with one, four toolbars on four bands in two bars, three
// frames, six multi-line fields, three labels, seven buttons, three minus bars, three fraction
// bars and a status bar of four labels, with the same ones hidden at start) but no pictures, no
// model and no event routing.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

QMenu* fillMenu(QMenu* menu, int items) {
    for (int i = 0; i < items; ++i)
        menu->addAction(QStringLiteral("Item %1").arg(i + 1))->setCheckable(true);
    return menu;
}

void addToolbar(QWidget* bars, int left, int width, int buttons) {
    auto* band = new QWidget(bars);
    band->setGeometry(left, 0, width, 46);
    auto* toolbar = new QToolBar(band);
    toolbar->setGeometry(2, 2, width - 4, 42);
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(32, 32));
    for (int i = 0; i < buttons; ++i) {
        QAction* action = toolbar->addAction(QString());
        action->setCheckable(true);
        toolbar->widgetForAction(action)->setFixedSize(39, 38);
    }
}

QGroupBox* addOperand(QWidget* client, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(QStringLiteral("Item"), client);
    frame->setGeometry(left, top, width, height);
    return frame;
}

void addNumberParts(QGroupBox* frame, bool result) {
    auto* minus = new QWidget(frame);
    minus->setGeometry(8, 48, 41, 9);
    minus->hide();
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(136, 50, 72, 6);
    if (result) return;
    for (int i = 0; i < 3; ++i) {
        auto* field = new QPlainTextEdit(QStringLiteral("0"), frame);
        field->setGeometry(i == 0 ? 56 : 136, i == 2 ? 56 : 16 + 20 * i, 73, 33);
        field->setVisible(i != 0);  // the whole part
    }
    for (int i = 0; i < 2; ++i)
        (new QPushButton(QStringLiteral("Button"), frame))->setGeometry(8, 96 + 32 * i, 201, 33);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* operations = fillMenu(window.menuBar()->addMenu(QStringLiteral("&Operation")), 4);
    operations->insertSeparator(operations->actions().at(2));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    fillMenu(options->addMenu(QStringLiteral("&First")), 4);
    fillMenu(options->addMenu(QStringLiteral("&Second")), 4);
    fillMenu(window.menuBar()->addMenu(QStringLiteral("&Language")), 4);
    QMenu* popup = fillMenu(new QMenu(&window), 7);
    fillMenu(popup->addMenu(QStringLiteral("&Language")), 4);

    auto* client = new QWidget(&window);
    client->setFixedSize(489, 395);
    window.setCentralWidget(client);

    for (int row = 0; row < 2; ++row) {
        auto* bars = new QWidget(client);
        bars->setGeometry(0, 48 * row, 489, 46);
        addToolbar(bars, 0, row ? 267 : 240, row ? 5 : 4);
        addToolbar(bars, row ? 267 : 240, row ? 222 : 249, row ? 5 : 4);
    }

    QGroupBox* first = addOperand(client, 0, 96, 217, 169);
    QGroupBox* second = addOperand(client, 272, 96, 217, 169);
    QGroupBox* result = addOperand(client, 0, 272, 489, 97);
    addNumberParts(first, false);
    addNumberParts(second, false);
    addNumberParts(result, true);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QStringLiteral("0"), result);
        label->setGeometry(56 + 112 * (i > 0), 12 + 32 * (i == 2), 105, 33);
        label->setVisible(i != 0);  // the whole part
    }
    for (int i = 0; i < 2; ++i)
        (new QPushButton(QStringLiteral("Button"), result))->setGeometry(280, 13 + 37 * i, 201, 38);
    (new QPushButton(client))->setGeometry(224, 156, 41, 41);

    auto* status = new QWidget(client);
    status->setGeometry(0, 370, 489, 25);
    for (int i = 0; i < 4; ++i)
        (new QLabel(QStringLiteral("Panel"), status))->setGeometry(122 * i, 0, 122, 25);

    window.show();
    return app.exec();
}
