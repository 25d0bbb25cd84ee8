#pragma once
// Tells a screen reader a short piece of news without moving the focus: an object of role
// notification, of no size, that becomes showing with the news as its name. Orca speaks such an
// object as it appears; Qt 6.4 has no announcement of its own, and a description change reaches
// Orca without its text.

#include <QWidget>

namespace vendilo::ui {

class Announcer : public QWidget {
    Q_OBJECT

public:
    // Parented after it is made, so that it is never seen as a plain widget on the way.
    static Announcer* create(QWidget* parent);

    void announce(const QString& text);

private:
    Announcer();
};

}  // namespace vendilo::ui
