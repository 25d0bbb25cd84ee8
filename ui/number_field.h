#pragma once
// A multi-line number field that takes at most three typed or pasted characters. Its text
// belongs to the model: the field reports what the user typed and shows what the model holds.

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <functional>

#include "core/window/form1_model.h"

class QAction;
class QMenu;

namespace vendilo::ui {

class NumberField : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int kBorder = 2;  // logical pixels

    explicit NumberField(QWidget* parent);

    // Keys the menus own: the field does not claim them, so their shortcuts act while it has the
    // focus.
    void setMenuKeys(QList<QKeySequence> keys) { menuKeys_ = std::move(keys); }
    // Offered every typed character and every pasted text first, with the selection in the
    // model's characters: the answer says whether the field takes it, and where.
    using Taker = std::function<vendilo::KeyVerdict(const QString&, vendilo::FieldSelection)>;
    void setCharacterTaker(Taker taker) { takes_ = std::move(taker); }
    void setPasteTaker(Taker taker) { pastes_ = std::move(taker); }
    // The window's undo and redo stand in the editing menu for the field's own, which it does not
    // keep: the window's history holds the field's typing.
    void setHistoryActions(QAction* undo, QAction* redo) {
        undo_ = undo;
        redo_ = redo;
    }
    // The editing menu, with the window's undo and redo; the caller owns it.
    QMenu* createEditMenu();

    // The model keeps line breaks as CR LF; the document keeps paragraphs.
    static QString shownForm(const QString& modelText);
    static QString modelForm(const QString& shownText);
    // Length as the model counts it, each line break being two characters.
    static int modelLength(const QString& shownText);

    // Shows a model text when it differs from what is shown; the caret stays where it was,
    // within the new text.
    void showModelText(const QString& modelText);
    // Selects a range given in the model's characters, with the caret at its start so that the
    // first line stays in view.
    void selectModelRange(const QString& modelText, int start, int length);
    // The selection, or the caret, in the model's characters.
    vendilo::FieldSelection modelSelection() const;
    void selectAllText();

signals:
    // A new visit to the field, sent once the focus event has been delivered: a screen reader
    // hears the field's name before the selection that the visit makes.
    void focusReceived();
    void enterPressed();
    // The menu key or Shift+F10: the operand's menu is asked for rather than the editing menu.
    void menuKeyPressed();
    // A click without a drag in the field that already had the focus: the caret is where it
    // landed.
    void clickedInPlace();
    // The caret or the selection was moved by hand: a drag, an arrow key, Home, End.
    void caretPlaced();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void paintBorder();
    // Draws a selection as plain text while the field is without the focus, keeping it whole.
    void hideSelection(bool hidden);
    void enter();  // a visit still waiting is made now
    // Asks the taker about a text, selecting the whole text first when that is where it goes;
    // true when the field is to type it.
    bool typesIn(const Taker& taker, const QString& text);

    QList<QKeySequence> menuKeys_;
    Taker takes_, pastes_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // A visit waits for the event loop, or for the release of the click that gave the focus.
    enum class Entry { None, Waiting, Clicking };
    Entry entry_ = Entry::None;
    QPoint pressedAt_;
    bool dragged_ = false;  // since the left button went down
    bool selectionHidden_ = false;
};

}  // namespace vendilo::ui
