#pragma once
// Tells a screen reader short pieces of news without moving the focus. Each piece is an object of
// its own, of role notification and no size, that becomes showing with the news as its name:
// Orca speaks such an object as it appears, but reads its name only when it gets to the event,
// and by then a reused object would already hold the next piece. Qt 6.4 has no announcement of
// its own, and a description change reaches Orca without its text.
//
// The pieces show once the window has been without news and input for a moment, all that came
// meanwhile as one, in the order they came: while more than 50 events wait, Orca drops every object
// that becomes showing out of the focus, and one key that changes a number's form sends it more
// than that.

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace vendilo::ui {

// One piece of news on the bus.
class Notice : public QWidget {
    Q_OBJECT

public:
    // Parented after it is made, so that it is never seen as a plain widget on the way.
    static Notice* create(QWidget* parent, const QString& text);
    const QString& text() const { return text_; }

private:
    explicit Notice(QString text);

    QString text_;
};

class Announcer : public QObject {
    Q_OBJECT

public:
    // The notices are children of parent, which outlives the announcer.
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    bool waiting() const { return !pending_.isEmpty(); }

    // Pieces kept on the bus: a reader a few pieces behind still finds each one with its text.
    static constexpr std::size_t kKept = 16;
    // How long the window is without news, keys and clicks before the pieces show (the events of
    // a key go on reaching Orca after it), and how long a piece waits at most while more come.
    struct Timing {
        int settleMs = 400;
        int longestWaitMs = 2000;
    };
    const Timing& timing() const { return timing_; }
    // Tests hear the news sooner; a screen reader needs the times above.
    void setTiming(Timing timing);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showPending();
    void wait();

    QWidget* parent_;
    Timing timing_;
    QStringList pending_;
    QTimer settle_;
    QElapsedTimer waitingSince_;
    std::deque<QPointer<Notice>> kept_;  // oldest first
};

}  // namespace vendilo::ui
