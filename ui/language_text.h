#pragma once
// Read-only texts that a screen reader reads as text, the tape and the result's labels, with the
// language they are written in as the "language" attribute of their characters, by which a
// reader can choose a voice. The language is the widget's locale, which the window sets to the
// language in force.

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

namespace vendilo::ui {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent);
};

class TapeText : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TapeText(QWidget* parent);
};

// The language of a language number (1 English ... 4 German), as a locale.
QLocale LocaleOf(int lang);

}  // namespace vendilo::ui
