#pragma once
// Qt reads its own PNG pictures with its built-in reader, but first asks every image-format
// plugin whether it reads PNG, and so loads them all. The first frame needs two such pictures
// (the toolbars' extension arrow and the frames' border) and no plugin. So while the window is
// built and until its first frame is painted, Qt's plugin folder is left out of the library
// paths; QApplication has loaded the platform, its theme and the input method before. A folder
// that the user named in QT_PLUGIN_PATH stays in.

#include <QObject>
#include <QStringList>

class QWidget;

namespace vendilo::ui {

class PluginsAfterFirstFrame : public QObject {
public:
    PluginsAfterFirstFrame();  // after QApplication, before the window is built
    ~PluginsAfterFirstFrame() override { restore(); }

    // Puts the folder back once the window has painted its first frame.
    void restoreAfterFirstFrame(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void restore();

    QStringList saved_;  // empty when nothing was left out
};

}  // namespace vendilo::ui
