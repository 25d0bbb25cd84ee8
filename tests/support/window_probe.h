/*
 * Reads a Form1 in two ways. The snapshot function turns the widget tree into sorted text lines,
 * which difference then compares line by line; mismatches goes through the model's values instead
 * and looks up the widget for each. Both find their widgets by object name and use pictureIndex to
 * turn icons into numbers. Widget visibility is asked relative to the form, so it does not depend
 * on whether the form itself is on screen.
 */
#pragma once
// Reads what the window's widgets show, so that tests compare screens rather than models:
// a snapshot of every caption, tooltip, check mark, picture and visibility, and the list of
// places where a widget shows something else than the model holds.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "core/window/form1_model.h"
#include "ui/band_bar.h"
#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/number_field.h"
#include "ui/status_bar.h"

namespace vendilo::test::probe {

// The size is passed along because a string_view need not end in a zero byte.
inline QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption shown as a tooltip: without its access-key markers (the texts hold no "&&").
inline QString tip(std::string_view caption) { return q(caption).remove(QLatin1Char('&')); }

// The ilMain index of the picture an icon shows: 0 for none, -1 for a picture not in the list.
inline int pictureIndex(const QIcon& icon) {
    if (icon.isNull()) return 0;
    // The list is built on the first call with an icon that is not null, then kept for later
    // calls. It holds pictures, so that call must come after the application object exists.
    static const vendilo::ui::ImageList list;
    const QImage shown = icon.pixmap(32, 32).toImage();
    // Icons are compared by their pixels at 32 by 32, not by identity. If two entries looked the
    // same, the lower index would be given for both.
    for (int i = 1; i <= vendilo::ui::ImageList::kCount; ++i)
        if (list.icon(i).pixmap(32, 32).toImage() == shown) return i;
    return -1;
}

// Writes the line of one action, then goes down into its submenu with the path so far. An item b
// in a top menu a therefore appears as /a/b, which keeps items of the same name in different menus
// apart.
inline void addMenu(QStringList& lines, const QAction* action, const QString& path) {
    const QString at = path + QLatin1Char('/') + action->objectName();
    lines << QStringLiteral("menu %1 text=%2 checked=%3 visible=%4 enabled=%5")
                 .arg(at, action->text())
                 .arg(action->isChecked())
                 .arg(action->isVisible())
                 .arg(action->isEnabled());
    if (const QMenu* menu = action->menu())
        for (const QAction* child : menu->actions()) addMenu(lines, child, at);
}

// Everything the window shows but the clock, one line per fact, sorted.
inline QStringList snapshot(vendilo::ui::Form1& form) {
    QStringList lines;
    lines << QStringLiteral("window title=%1 size=%2x%3 menubar=%4")
                 .arg(form.windowTitle())
                 .arg(form.width())
                 .arg(form.height())
                 .arg(form.menuBar()->isVisibleTo(&form));
    for (const QAction* top : form.menuBar()->actions()) addMenu(lines, top, QString());
    // The view menu is walked from its own action, so its lines are there whether or not the menu
    // bar lists it.
    addMenu(lines, form.viewMenu()->menuAction(), QString());

    for (QToolBar* bar : form.findChildren<QToolBar*>()) {
        lines << QStringLiteral("toolbar %1 shown=%2")
                     .arg(bar->objectName())
                     .arg(bar->isVisibleTo(&form));
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button) continue;  // a separator
            lines << QStringLiteral("tool %1/%2 tip=%3 pressed=%4 picture=%5")
                         .arg(bar->objectName(), action->objectName(), button->toolTip())
                         .arg(button->isChecked())
                         .arg(pictureIndex(button->icon()));
        }
    }
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Widgets without a name could not be told apart in the lines, and names starting with qt_
        // belong to helpers that Qt creates for itself.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QString line = QStringLiteral("widget %1 shown=%2").arg(name).arg(w->isVisibleTo(&form));
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            line += QStringLiteral(" title=") + frame->title();
        if (auto* field = qobject_cast<vendilo::ui::NumberField*>(w))
            line += QStringLiteral(" text=") + field->toPlainText();
        if (auto* button = qobject_cast<QPushButton*>(w))
            line += QStringLiteral(" text=%1 enabled=%2 tip=%3 picture=%4")
                        .arg(button->text())
                        .arg(button->isEnabled())
                        .arg(button->toolTip())
                        .arg(pictureIndex(button->icon()));
        // The panel test comes before the label test in one chain, so a panel gets a single text
        // entry even if it is a label too. That also keeps the real time of the clock out of the
        // line.
        if (auto* panel = dynamic_cast<vendilo::ui::StatusPanel*>(w)) {
            // The clock's text changes by itself, so a fixed word takes its place; otherwise two
            // snapshots of an unchanged window could differ. Its tooltip and picture are still
            // written.
            const bool clock = name == QLatin1String("SBar1_3");
            line += QStringLiteral(" text=%1 tip=%2 picture=%3")
                        .arg(clock ? QStringLiteral("(time)") : panel->text(), panel->toolTip())
                        .arg(pictureIndex(panel->icon()));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            line += QStringLiteral(" text=") + label->text();
        }
        lines << line;
    }
    // The timer is not a widget, so the loop above does not reach it.
    lines << QStringLiteral("timer Lint active=%1")
                 .arg(form.findChild<QTimer*>(QStringLiteral("Lint"))->isActive());
    // The search for children follows the object tree, so sorting makes the lines independent of
    // the order in which widgets were created or raised.
    lines.sort();
    return lines;
}

// Lines of one snapshot missing from the other, for a readable failure.
inline QString difference(const QStringList& actual, const QStringList& expected) {
    // A changed fact gives two lines: a button that went from pressed=0 to pressed=1 shows up with
    // "+" for the new line and "-" for the old. Only presence is compared, so a line that occurs
    // twice in one list and once in the other gives nothing.
    QStringList out;
    for (const QString& line : actual)
        if (!expected.contains(line)) out << QStringLiteral("  + ") + line;
    for (const QString& line : expected)
        if (!actual.contains(line)) out << QStringLiteral("  - ") + line;
    return out.join(QLatin1Char('\n'));
}

// The menu items the model keeps, by name.
inline const vendilo::MenuItem* modelItem(const vendilo::Form1Model& m, const QString& name) {
    // Commands are searched before menus, and entries that name no model item are passed over. The
    // result is null when neither table links the name to an item, which compareMenus reports
    // unless the action is a separator.
    for (const vendilo::CommandInfo& c : vendilo::Commands())
        if (!c.item.empty() && name == q(c.menuItem)) return &m.Item(c.item);
    for (const vendilo::MenuInfo& menu : vendilo::Menus())
        if (!menu.item.empty() && name == q(menu.name)) return &m.Item(menu.item);
    return nullptr;
}

inline void compareMenus(QStringList& out, const vendilo::Form1Model& m, const QAction* action) {
    const QString name = action->objectName();
    if (const vendilo::MenuItem* item = modelItem(m, name)) {
        if (action->text() != q(item->caption))
            out << QStringLiteral("%1 caption %2, model %3")
                       .arg(name, action->text(), q(item->caption));
        // A check mark can only be seen on a checkable action, so the model's mark is left out of
        // the comparison for the others.
        if (action->isCheckable() && action->isChecked() != item->checked)
            out << QStringLiteral("%1 check mark differs").arg(name);
        if (action->isVisible() != item->visible)
            out << QStringLiteral("%1 visibility differs").arg(name);
    } else if (!action->isSeparator()) {
        out << QStringLiteral("%1 is no item of the model").arg(name);
    }
    if (const QMenu* menu = action->menu())
        for (const QAction* child : menu->actions()) compareMenus(out, m, child);
}

// Every place where a widget shows something else than the model holds; empty when they agree.
inline QStringList mismatches(vendilo::ui::Form1& form) {
    const vendilo::Form1Model& m = form.model();
    QStringList out;
    // Both sides arrive as text, so flags and numbers go through QString::number first. A button
    // that is pressed while the model says it is not reads: pressed shows "1", model "0".
    auto expect = [&out](const QString& what, const QString& shown, const QString& model) {
        if (shown != model)
            out << QStringLiteral("%1 shows \"%2\", model \"%3\"").arg(what, shown, model);
    };
    expect(QStringLiteral("title"), form.windowTitle(), q(m.win.Caption));
    for (const QAction* top : form.menuBar()->actions()) compareMenus(out, m, top);
    for (const QAction* item : form.viewMenu()->actions()) compareMenus(out, m, item);

    const std::pair<const char*, const vendilo::Toolbar*> bars[] = {
        {"MOT", &m.win.MOT}, {"LGT", &m.win.LGT}, {"NOFT", &m.calc.NOFT}, {"NOST", &m.calc.NOST}};
    for (const auto& [name, model] : bars) {
        auto* bar = form.findChild<QToolBar*>(QLatin1String(name));
        // Toolbar buttons are counted from 1, the bands further down from 0.
        for (int i = 1; i <= model->Count(); ++i) {
            const vendilo::ToolButton& b = model->Button(i);
            if (b.separator) continue;
            // The action's object name must equal the model's key. The search starts at the bar
            // and not at the form because toolbars share keys: NOFT and NOST both have tbrPos and
            // tbrNeg.
            auto* button = qobject_cast<QToolButton*>(
                bar->widgetForAction(bar->findChild<QAction*>(q(b.key))));
            const QString what = QStringLiteral("%1/%2").arg(QLatin1String(name), q(b.key));
            // The model keeps the access-key marker in its text, so it passes through tip before
            // it can equal what the button shows.
            expect(what + QStringLiteral(" tooltip"), button->toolTip(), tip(b.tooltip));
            expect(what + QStringLiteral(" pressed"), QString::number(button->isChecked()),
                   QString::number(b.pressed));
            expect(what + QStringLiteral(" picture"), QString::number(pictureIndex(button->icon())),
                   QString::number(b.image));
        }
    }
    const std::pair<const char*, const vendilo::BandBar*> bandBars[] = {{"CBar1", &m.win.CBar1},
                                                                        {"CBar2", &m.win.CBar2}};
    for (const auto& [name, model] : bandBars) {
        auto* bar = form.findChild<vendilo::ui::BandBar*>(QLatin1String(name));
        // The window's band is looked up by the model's key, not by position, so only its
        // visibility is compared and not its place in the bar.
        for (int i = 0; i < model->Count(); ++i)
            expect(QStringLiteral("band ") + q(model->At(i).key),
                   QString::number(bar->band(q(model->At(i).key))->isVisibleTo(&form)),
                   QString::number(model->At(i).visible));
    }

    for (int i = 0; i < 3; ++i)
        expect(QStringLiteral("fraAll_%1").arg(i),
               form.findChild<QGroupBox*>(QStringLiteral("fraAll_%1").arg(i))->title(),
               q(m.win.fraAll_Caption[static_cast<std::size_t>(i)]));
    const std::pair<const char*, const vendilo::ButtonPair*> pairs[] = {
        {"Cmd1", &m.calc.Cmd1}, {"Cmd2", &m.calc.Cmd2}, {"cmdR", &m.calc.cmdR}};
    for (const auto& [name, model] : pairs) {
        // Index 0 and 1 pick the same button on both sides: Cmd1_0 in the window belongs to
        // Caption[0] and Enabled[0] of the model's Cmd1.
        for (int i = 0; i < 2; ++i) {
            const QString what = QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
            auto* button = form.findChild<QPushButton*>(what);
            expect(what, button->text(), q(model->Caption[static_cast<std::size_t>(i)]));
            expect(what + QStringLiteral(" enabled"), QString::number(button->isEnabled()),
                   QString::number(model->Enabled[static_cast<std::size_t>(i)]));
        }
    }
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("CmdCalculate"));
    expect(QStringLiteral("CmdCalculate tooltip"), calculate->toolTip(),
           tip(m.win.CmdCalculate_ToolTip));
    expect(QStringLiteral("CmdCalculate picture"), QString::number(pictureIndex(calculate->icon())),
           QString::number(m.win.CmdCalculate_Picture));

    auto* status = form.findChild<vendilo::ui::StatusBar*>(QStringLiteral("SBar1"));
    expect(QStringLiteral("SBar1 shown"), QString::number(status->isVisibleTo(&form)),
           QString::number(m.win.SBar1_Visible));
    // The window counts panels from 1 and the model's array from 0, so panel 4 belongs to
    // Panels[3]. The text of panel 1 is held by calc.Status. The texts of panels 2 and 3 are not
    // compared, but the tooltips of all four are.
    expect(QStringLiteral("panel 1"), status->panel(1)->text(), q(m.calc.Status));
    expect(QStringLiteral("panel 4"), status->panel(4)->text(), q(m.win.Panels[3].text));
    expect(QStringLiteral("panel 4 picture"),
           QString::number(pictureIndex(status->panel(4)->icon())),
           QString::number(m.win.Panels[3].image));
    for (int i = 1; i <= 4; ++i)
        expect(QStringLiteral("panel %1 tooltip").arg(i), status->panel(i)->toolTip(),
               tip(m.win.Panels[static_cast<std::size_t>(i - 1)].tooltip));
    return out;
}

}  // namespace vendilo::test::probe
