#pragma once
// Qt reads its own PNG pictures with its built-in reader, but first asks every image-format
// plugin whether it reads PNG, and so loads them all. The first frame needs two such pictures
// (the toolbars' extension arrow and the frames' border) and no plugin. So while the window is
// built and until its first frame is painted, Qt's plugin folder is left out of the library
// paths. That is done only on the platforms that load every plugin of their own (platform,
// theme, input method) inside QApplication: X11 and offscreen. Wayland loads its shell, window
// decorations and buffer integration when the first window is created, and any other platform
// may do the same, so there the folder stays. A folder that the user named in QT_PLUGIN_PATH
// stays in too.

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
