#pragma once
// Tells a screen reader short pieces of news without moving the focus. Each piece is an object of
// its own, of role notification and no size, that becomes showing with the news as its name:
// Orca speaks such an object as it appears, but reads its name only when it gets to the event,
// and by then a reused object would already hold the next piece. Qt 6.4 has no announcement of
// its own, and a description change reaches Orca without its text.

#include <QPointer>
#include <QWidget>
#include <deque>

namespace vendilo::ui {

// One piece of news on the bus.
class Notice : public QWidget {
    Q_OBJECT

public:
    // Parented after it is made, so that it is never seen as a plain widget on the way.
    static Notice* create(QWidget* parent, const QString& text);

private:
    Notice();
};

class Announcer {
public:
    // The notices are children of parent, which outlives the announcer.
    explicit Announcer(QWidget* parent) : parent_(parent) {}

    void announce(const QString& text);

    // Pieces kept on the bus: a reader a few pieces behind still finds each one with its text.
    static constexpr std::size_t kKept = 16;

private:
    QWidget* parent_;
    std::deque<QPointer<Notice>> kept_;  // oldest first
};

}  // namespace vendilo::ui
