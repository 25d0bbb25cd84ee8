#pragma once
// The status bar along the bottom of the window: four panels numbered from 1. Panels 1 and 4
// show what the window gives them; panel 2 keeps the Num Lock state and panel 3 the time of day
// current by themselves, each woken only when its fact changes.

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

namespace vendilo::ui {

class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent);
    void setIcon(const QIcon& icon);
    const QIcon& icon() const { return icon_; }

    static constexpr int kIconSize = 16;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QIcon icon_;
    // Drawn from the icon once: QIcon draws through Qt's pixmap cache, whose flush then wakes the
    // program 30 s after each minute's new time.
    QPixmap shown_;
};

class NumLockSource;

class StatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 4;
    explicit StatusBar(QWidget* parent);

    StatusPanel* panel(int number) const;  // numbered from 1

    // Panel 2's text while the Num Lock state cannot be read.
    void setNumLockStartText(const QString& text);
    // Panel 2 follows this source from now on; the bar takes it over.
    void followNumLock(NumLockSource* source);
    void showTime();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placePanels();
    void showNumLock();

    std::array<StatusPanel*, kPanelCount> panels_{};
    NumLockSource* numLock_ = nullptr;
    QTimer minuteTimer_;
};

}  // namespace vendilo::ui
