#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/window/commands.h"
#include "ui/form1.h"
#include "ui/key_codes.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

void Form1::createActions() {
    for (const CommandInfo& info : Commands()) {
        if (info.menuItem.empty()) continue;
        auto* action = new QAction(this);
        action->setObjectName(qs(info.menuItem));
        const bool own = info.caption.has_value();
        // Every item of the calculator's menus shows a check mark; the context menus' do not.
        action->setCheckable(!own);
        if (!info.shortcut.empty()) {
            QList<QKeySequence> keys{keySequence(info.shortcut)};
            if (!info.altShortcut.empty()) keys.append(keySequence(info.altShortcut));
            action->setShortcuts(keys);
            action->setShortcutContext(info.allWindows ? Qt::ApplicationShortcut
                                                       : Qt::WindowShortcut);
            // Also on the window itself, so the keys act while the menu bar is hidden.
            addAction(action);
        }
        const Command command = info.command;
        connect(action, &QAction::triggered, this, [this, command] {
            model_.Run(command);
            Refresh();  // also puts back a check mark that the trigger itself flipped
        });
        actions_[static_cast<std::size_t>(command)] = action;
        if (own)
            ownItems_.push_back({action, command});
        else
            menuItems_.push_back({action, info.item});
    }
}

// Each menu gets its items in the table's order, then its submenus, each after its separator.
void Form1::createMenus() {
    auto addSeparator = [](QMenu* menu, std::string_view name) {
        if (!name.empty()) menu->addSeparator()->setObjectName(qs(name));
    };
    for (const MenuInfo& info : Menus()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(qs(info.name));
        menu->menuAction()->setObjectName(qs(info.name));
        menus_[static_cast<std::size_t>(info.menu)] = menu;
        if (!info.popupOnly) menuItems_.push_back({menu->menuAction(), info.item});
    }
    for (const CommandInfo& info : Commands()) {
        if (info.menuItem.empty()) continue;
        QMenu* menu = this->menu(info.menu);
        addSeparator(menu, info.separatorBefore);
        menu->addAction(actions_[static_cast<std::size_t>(info.command)]);
    }
    for (const MenuInfo& info : Menus()) {
        QMenu* menu = this->menu(info.menu);
        if (info.parent != Menu::None) {
            QMenu* parent = this->menu(info.parent);
            addSeparator(parent, info.separatorBefore);
            parent->addMenu(menu);
        } else if (!info.popupOnly) {
            menuBar()->addMenu(menu);
        }
        // The view menu is never in the menu bar: it only opens as a popup.
    }
}

void Form1::refreshMenus() {
    const Form1Model& m = model_;
    for (MenuBinding& binding : menuItems_) {
        const MenuItem& item = m.Item(binding.item);
        if (binding.shown != item.caption) {
            binding.shown = item.caption;
            binding.action->setText(qs(item.caption));
        }
        if (binding.action->isCheckable()) binding.action->setChecked(item.checked);
        binding.action->setVisible(item.visible);
    }
    for (CaptionBinding& binding : ownItems_) {
        binding.action->setEnabled(m.Available(binding.command));
        const std::string_view caption = m.Caption(binding.command);
        if (binding.shown == caption) continue;
        binding.shown = caption;
        binding.action->setText(qs(caption));
    }
    const WindowState& w = m.Window();
    const bool anyMenu = w.mnuMO.visible || w.mnuNO.visible || w.mnuLg.visible;
    if (menuBar()->isVisibleTo(this) != anyMenu) menuBar()->setVisible(anyMenu);
}

}  // namespace vendilo::ui
