// The context menus of the result and of the two operands, and the working shown over the result. A
// right press on a frame, its labels or its buttons, or the menu key or Shift+F10 on its buttons or
// fields, opens the frame's menu. The fields keep their editing menu: the right button opens it,
// and the operand's menu opened from a field holds it as a submenu. The calculate button's menu
// keys open the result's menu.

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "i18n/spoken_names.h"
#include "i18n/working_texts.h"
#include "ui/caption_frame.h"
#include "ui/form1.h"
#include "ui/key_codes.h"
#include "ui/number_field.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

using vendilo::Field;

void Form1::createContextMenus() {
    const std::pair<std::size_t, vendilo::Menu> frames[] = {
        {0, vendilo::Menu::Result}, {1, vendilo::Menu::First}, {2, vendilo::Menu::Second}};
    for (const auto& [index, m] : frames) contextWidgets_.push_back({fraAll_[index], m});
    // The labels keep their presses, so their requests end with them.
    for (QLabel* label : {lblRU_, lblRD_, lblRF_})
        contextWidgets_.push_back({label, vendilo::Menu::Result});
    for (std::size_t i = 0; i < 2; ++i) {
        contextWidgets_.push_back({cmdR_[i], vendilo::Menu::Result});
        contextWidgets_.push_back({Cmd1_[i], vendilo::Menu::First});
        contextWidgets_.push_back({Cmd2_[i], vendilo::Menu::Second});
    }
    // The result's buttons are often both disabled and so cannot hold the focus; the calculate
    // button always can, and its menu keys open the result's menu too.
    contextWidgets_.push_back({CmdCalculate_, vendilo::Menu::Result, false});
    for (const ContextBinding& b : contextWidgets_) b.widget->installEventFilter(this);

    for (int i = 0; i < vendilo::kFieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        const vendilo::Menu m = i < 3 ? vendilo::Menu::First : vendilo::Menu::Second;
        NumberField* widget = field(f);
        connect(widget, &NumberField::menuKeyPressed, this, [this, m, widget] {
            openContextMenu(m, widget->mapToGlobal(QPoint(0, widget->height())), widget);
        });
    }
}

// Presses and menu keys on the frames and buttons; anything else goes on as before.
bool Form1::contextEvent(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ContextMenu && e->type() != QEvent::KeyPress) return false;
    for (const ContextBinding& b : contextWidgets_) {
        if (b.widget != watched) continue;
        if (e->type() == QEvent::KeyPress) {
            if (!isMenuKey(static_cast<QKeyEvent*>(e))) return false;
            openContextMenu(b.menu, b.widget->mapToGlobal(QPoint(0, b.widget->height())), nullptr);
            return true;
        }
        if (!b.mouse) return false;
        auto* context = static_cast<QContextMenuEvent*>(e);
        openContextMenu(b.menu, context->globalPos(), nullptr);
        return true;
    }
    return false;
}

void Form1::openContextMenu(vendilo::Menu which, QPoint globalPos, NumberField* editing) {
    QMenu* m = menu(which);
    const int lang = model_.Calculator().Lang;
    m->setAccessibleName(qs(PhraseText(
        lang, which == vendilo::Menu::Result ? Phrase::ResultMenu : Phrase::OperandMenu)));
    // From a field the menu also holds the field's own editing menu.
    std::unique_ptr<QMenu> edit;
    QAction* separator = nullptr;
    if (editing) {
        edit.reset(editing->createEditMenu());
        edit->setTitle(qs(PhraseText(lang, Phrase::EditMenu)));
        separator = m->addSeparator();
        m->addMenu(edit.get());
    }
    m->exec(globalPos);
    if (edit) {
        m->removeAction(edit->menuAction());
        m->removeAction(separator);
        delete separator;
    }
}

void Form1::refreshResultWorking() {
    // The working of the result is the tooltip of its frame and labels, and follows what the
    // frame's description says it is, which a screen reader reads as the focus enters it.
    // Written out only when it changed: a keystroke leaves it as it was.
    const CalculatorState& c = model_.Calculator();
    if (c.ResultWorkingRevision == workingRevision_ && c.Lang == workingLang_) return;
    workingRevision_ = c.ResultWorkingRevision;
    workingLang_ = c.Lang;
    const QString working = qs(model_.ResultWorkingText());
    const QString description =
        qs(SpokenName(Spoken::ResultFrame, c.Lang)) + QStringLiteral(": ") + working;
    if (fraAll_[0]->accessibleDescription() != description)
        fraAll_[0]->setAccessibleDescription(description);
    if (fraAll_[0]->toolTip() == working) return;
    for (QWidget* w : std::initializer_list<QWidget*>{fraAll_[0], lblRU_, lblRD_, lblRF_})
        w->setToolTip(working);
}

}  // namespace vendilo::ui
