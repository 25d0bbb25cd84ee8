#include "ui/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

#include "core/caret_after_rule.h"
#include "ui/announcer.h"
#include "ui/band_bar.h"
#include "ui/caption_frame.h"
#include "ui/caret_blink.h"
#include "ui/key_codes.h"
#include "ui/language_text.h"
#include "ui/layout_palette.h"
#include "ui/minus_bar.h"
#include "ui/number_field.h"
#include "ui/qt_text.h"
#include "ui/status_bar.h"
#include "ui/tape_dialogs.h"
#include "ui/twips.h"

namespace vendilo::ui {

using vendilo::Field;

namespace {

void setToolTipIfChanged(QWidget* widget, const QString& tip) {
    if (widget->toolTip() != tip) widget->setToolTip(tip);
}

void setIconIfChanged(QPushButton* button, const QIcon& icon) {
    if (button->icon().cacheKey() != icon.cacheKey()) button->setIcon(icon);
}

}  // namespace

Form1::Form1(vendilo::UiPort* port, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    // Fixed single border: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setContextMenuPolicy(Qt::NoContextMenu);  // the right button belongs to the view menu
    // Set on the window, so it reaches every control but not the popups and message boxes,
    // which follow the desktop: they hold no fixed colours.
    setPalette(LayoutPalette());
    setPort(port);
    dialogBoxes_ = std::make_unique<TapeDialogBoxes>([this] { return dialogParent(); });
    setTapeDialogs(nullptr);

    createControls();
    caretBlink_ = new CaretBlink(this);
    announcer_ = std::make_unique<Announcer>(client_);
    client_->installEventFilter(this);
    createActions();
    createMenus();
    createContextMenus();
    model_.SetClipboard(this);
    for (NumberField* f : fields_) {
        f->setMenuKeys(menuKeys());
        f->setHistoryActions(actions_[static_cast<std::size_t>(Command::Undo)],
                             actions_[static_cast<std::size_t>(Command::Redo)]);
    }
    // The window is exactly its client area plus whatever menu bar is shown.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    model_.Form_Load();
    Refresh();
}

Form1::~Form1() {
    // Qt deletes the controls after this body; a focus change meanwhile must not reach them.
    disconnect(followFocus_);
    model_.SetPort(nullptr);
    model_.SetClipboard(nullptr);
    model_.SetTapePort(nullptr, nullptr);
}

void Form1::setPort(vendilo::UiPort* port) { model_.SetPort(port ? port : this); }

QList<QKeySequence> Form1::menuKeys() const {
    QList<QKeySequence> keys;
    for (const QAction* action : actions_)
        if (action) keys.append(action->shortcuts());
    return keys;
}

void Form1::Refresh() {
    // Qt's text, check, visibility and enabled setters return at once when nothing changes; the
    // tooltips, icons and field texts are compared here because theirs do not.
    const Form1Model& m = model_;
    const CalculatorState& c = m.Calculator();
    const WindowState& w = m.Window();

    qtTexts_.use(c.Lang);
    refreshLocale();
    refreshSpokenNames();
    if (windowTitle() != qs(w.Caption)) setWindowTitle(qs(w.Caption));
    refreshMenus();
    refreshToolbars();
    for (const ToolbarInfo& info : Toolbars())
        bandBar(info.toolbar)->setBandVisible(qs(info.name), m.BandOf(info.toolbar).visible);

    for (std::size_t i = 0; i < fraAll_.size(); ++i)
        fraAll_[i]->setCaption(qs(w.fraAll_Caption[i]));
    refreshFields();
    S1_->setVisible(c.S1_Visible);
    S2_->setVisible(c.S2_Visible);

    lblRU_->setText(qs(c.lblRU_Caption));
    lblRD_->setText(qs(c.lblRD_Caption));
    lblRF_->setText(qs(c.lblRF_Caption));
    lblRF_->setVisible(c.lblRF_Visible);
    SR_->setVisible(c.SR_Visible);

    const std::pair<const std::array<QPushButton*, 2>*, const vendilo::ButtonPair*> pairs[] = {
        {&Cmd1_, &c.Cmd1}, {&Cmd2_, &c.Cmd2}, {&cmdR_, &c.cmdR}};
    for (const auto& [buttons, model] : pairs) {
        for (std::size_t i = 0; i < 2; ++i) {
            QPushButton* button = (*buttons)[i];
            const QString caption = qs(model->Caption[i]);
            if (button->text() != caption) {
                button->setText(caption);
                // The accessible name says which button this is; the caption is heard here.
                button->setAccessibleDescription(withoutMarkers(caption));
            }
            button->setEnabled(model->Enabled[i]);
        }
    }
    setIconIfChanged(CmdCalculate_, ilMain_.icon(w.CmdCalculate_Picture));
    setToolTipIfChanged(CmdCalculate_, withoutMarkers(qs(w.CmdCalculate_ToolTip)));

    refreshStatusBar();
    refreshResultWorking();
    refreshTape();
    refreshAnnouncement();  // last: after any focus change that the states above made

    // Enabling a timer that already runs leaves its period running.
    if (w.Lint_Enabled && !Lint_->isActive()) Lint_->start();
    if (!w.Lint_Enabled && Lint_->isActive()) Lint_->stop();

    // Last, so that the field it goes to is shown by now.
    if (w.Focus_Moves != focusMoves_) {
        focusMoves_ = w.Focus_Moves;
        moveFocus(w.Focus_Field);
    }
    if (w.Focus_Selections != focusSelections_) {
        focusSelections_ = w.Focus_Selections;
        for (NumberField* f : fields_)
            if (f->hasFocus()) f->selectAllText();
    }
}

void Form1::refreshSpokenNames() {
    // Each name is chosen by the control it belongs to, never by what the control shows.
    const int lang = model_.Calculator().Lang;
    if (lang == spokenLang_) return;
    spokenLang_ = lang;
    for (const ControlName& control : controlNames_) {
        const QString name = qs(SpokenName(control.what, lang));
        if (control.description)
            control.widget->setAccessibleDescription(name);
        else
            control.widget->setAccessibleName(name);
    }
    for (const auto& [widget, command] : commandNames_)
        widget->setAccessibleName(qs(Info(command).spoken.In(lang)));
    for (const ToolBinding& binding : toolButtons_)
        if (const std::optional<Command> command = CommandAt(binding.toolbar, binding.position))
            binding.button->setAccessibleName(qs(Info(*command).spoken.In(lang)));
    for (const ToolbarInfo& info : Toolbars())
        toolbars_[static_cast<std::size_t>(info.toolbar)]->setAccessibleName(
            qs(info.spoken.In(lang)));
}

void Form1::refreshLocale() {
    const int lang = model_.Calculator().Lang;
    if (lang == localeLang_) return;
    localeLang_ = lang;
    QLocale::setDefault(LocaleOf(lang));
    setLocale(LocaleOf(lang));
}

void Form1::refreshFields() {
    const CalculatorState& c = model_.Calculator();
    for (int i = 0; i < vendilo::kFieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        field(f)->showModelText(qs(c.Text(f)));
    }
    field(Field::txt1F)->setVisible(c.txt1F_Visible);
    field(Field::txt2F)->setVisible(c.txt2F_Visible);
}

void Form1::refreshStatusBar() {
    const WindowState& w = model_.Window();
    SBar1_->setVisible(w.SBar1_Visible);
    SBar1_->panel(1)->setText(qs(model_.Calculator().Status));
    for (int i = 0; i < StatusBar::kPanelCount; ++i)
        setToolTipIfChanged(SBar1_->panel(i + 1),
                            withoutMarkers(qs(w.Panels[static_cast<std::size_t>(i)].tooltip)));
    StatusPanel* language = SBar1_->panel(4);
    language->setText(qs(w.Panels[3].text));
    language->setIcon(ilMain_.icon(w.Panels[3].image));
}

void Form1::refreshAnnouncement() {
    const WindowState& w = model_.Window();
    if (w.Announced == announced_) return;
    announced_ = w.Announced;
    announcer_->announce(qs(w.Announcement));
}

void Form1::fieldEdited(Field f) {
    NumberField* widget = field(f);
    const QString shown = widget->toPlainText();
    // The document keeps CR LF as a paragraph: that alone is no change of the text.
    if (shown == NumberField::shownForm(qs(model_.Calculator().Text(f)))) return;
    const std::string typed = utf8(NumberField::modelForm(shown));
    model_.Text_Change(f, typed);
    Refresh();
    const std::string& kept = model_.Calculator().Text(f);
    if (const std::optional<FieldSelection> at = CaretAfterRule(typed, kept))
        widget->selectModelRange(qs(kept), at->start, at->length);
}

void Form1::fieldFocused(Field f) {
    int start = 0, length = 0;
    model_.Text_GotFocus(f, start, length);
    Refresh();
    field(f)->selectModelRange(qs(model_.Calculator().Text(f)), start, length);
}

void Form1::moveFocus(Field f) {
    // A field that already has the focus gets no focus event: it is visited again by hand.
    if (field(f)->hasFocus())
        fieldFocused(f);
    else
        field(f)->setFocus(Qt::OtherFocusReason);
}

void Form1::ShowMessage(std::string_view text, std::string_view title, vendilo::MessageIcon icon) {
    QString shown = qs(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(
        icon == vendilo::MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        qs(title), shown, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Form1::PopupViewMenu(int xTwips, int yTwips) {
    // The chosen item's triggered handler runs inside exec(), as for any other action.
    viewMenu()->exec(client_->mapToGlobal(QPoint(px(xTwips), px(yTwips))));
}

std::string Form1::ReadText() { return utf8(QApplication::clipboard()->text()); }

void Form1::WriteText(std::string_view text) { QApplication::clipboard()->setText(qs(text)); }

void Form1::keyPressEvent(QKeyEvent* e) {
    // Only keys pressed while none of the controls has the focus are the window's; a key that a
    // control ignored and passed up is not.
    QWidget* focus = QApplication::focusWidget();
    const int keyCode = virtualKeyCode(e->key());
    if ((focus && focus != this && focus != client_) || keyCode == 0) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    e->accept();
    // With no control holding the focus, Enter is the default button's, as in a field.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        CmdCalculate_->click();
        return;
    }
    model_.Form_KeyDown(keyCode, shiftBits(e->modifiers()));
    Refresh();
}

bool Form1::event(QEvent* e) {
    // Qt's own texts are read where they are shown (a context menu, a message box, the names of
    // keys in a menu): the language change that Qt sends to every widget would only draw the
    // whole window again.
    if (e->type() == QEvent::LanguageChange) return true;
    return QMainWindow::event(e);
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (contextEvent(watched, e)) return true;
    // A press that no control kept ends at the client area: that is the window's own surface.
    // It is taken here rather than in the window, because Qt passes a press up with its position
    // rounded to whole pixels, and at fractional scale factors the twips would be off.
    const bool press =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (watched != client_ || !press) return QMainWindow::eventFilter(watched, e);
    auto* mouse = static_cast<QMouseEvent*>(e);
    const int button = mouseButtonCode(mouse->button());
    if (button == 0) return false;
    mouse->accept();
    const QPointF at = mouse->position();
    model_.Form_MouseDown(button, shiftBits(mouse->modifiers()), qRound(at.x() * kTwipsPerPixel),
                          qRound(at.y() * kTwipsPerPixel));
    Refresh();
    return true;
}

void Form1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_) return;
    shown_ = true;
    // Without a window manager nothing gives the window the focus: take it, and start in txt1U.
    activateWindow();
    NumberField* start = field(Field::txt1U);
    start->setFocus(Qt::OtherFocusReason);
    if (!QApplication::focusWidget()) fieldFocused(Field::txt1U);
}

}  // namespace vendilo::ui
