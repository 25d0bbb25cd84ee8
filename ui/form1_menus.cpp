#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/form1.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

using Model = vendilo::Form1Model;

void Form1::createActions() {
    using W = vendilo::WindowState;
    using C = vendilo::CalculatorState;
    struct Row {
        const char* name;
        vendilo::MenuItem* item;
        QKeySequence shortcut;
        Click click;
    };
    W& w = model_.win;
    C& c = model_.calc;
    const QKeySequence none;
    const Row rows[] = {
        {"mnuMOA", &w.mnuMOA, Qt::CTRL | Qt::Key_A, [](Model& m) { m.mnuMOA_Click(); }},
        {"mnuMOS", &w.mnuMOS, Qt::CTRL | Qt::Key_S, [](Model& m) { m.mnuMOS_Click(); }},
        {"mnuMOM", &w.mnuMOM, Qt::CTRL | Qt::Key_M, [](Model& m) { m.mnuMOM_Click(); }},
        {"mnuMOD", &w.mnuMOD, Qt::CTRL | Qt::Key_D, [](Model& m) { m.mnuMOD_Click(); }},
        {"mnuNOFP", &c.mnuNOFP, Qt::CTRL | Qt::Key_F1, [](Model& m) { m.calc.mnuNOFP_Click(); }},
        {"mnuNOFN", &c.mnuNOFN, Qt::CTRL | Qt::Key_F2, [](Model& m) { m.calc.mnuNOFN_Click(); }},
        {"mnuNOFF", &c.mnuNOFF, Qt::CTRL | Qt::Key_F3, [](Model& m) { m.calc.mnuNOFF_Click(); }},
        {"mnuNOFC", &c.mnuNOFC, Qt::CTRL | Qt::Key_F4, [](Model& m) { m.calc.mnuNOFC_Click(); }},
        {"mnuNOSP", &c.mnuNOSP, Qt::SHIFT | Qt::Key_F1, [](Model& m) { m.calc.mnuNOSP_Click(); }},
        {"mnuNOSN", &c.mnuNOSN, Qt::SHIFT | Qt::Key_F2, [](Model& m) { m.calc.mnuNOSN_Click(); }},
        {"mnuNOSF", &c.mnuNOSF, Qt::SHIFT | Qt::Key_F3, [](Model& m) { m.calc.mnuNOSF_Click(); }},
        {"mnuNOSC", &c.mnuNOSC, Qt::SHIFT | Qt::Key_F4, [](Model& m) { m.calc.mnuNOSC_Click(); }},
        {"mnuEn", &w.mnuEn, Qt::CTRL | Qt::Key_E, [](Model& m) { m.mnuEn_Click(); }},
        {"mnuRu", &w.mnuRu, Qt::CTRL | Qt::Key_R, [](Model& m) { m.mnuRu_Click(); }},
        {"mnuLt", &w.mnuLt, Qt::CTRL | Qt::Key_L, [](Model& m) { m.mnuLt_Click(); }},
        {"mnuDE", &w.mnuDE, Qt::CTRL | Qt::Key_G, [](Model& m) { m.mnuDE_Click(); }},
        {"mnuV", &w.mnuV, none, [](Model& m) { m.mnuV_Click(); }},
        {"mnuVMenu", &w.mnuVMenu, none, [](Model& m) { m.mnuVMenu_Click(); }},
        {"mnuVSBar", &w.mnuVSBar, none, [](Model& m) { m.mnuVSBar_Click(); }},
        {"mnuVMOT", &w.mnuVMOT, none, [](Model& m) { m.mnuVMOT_Click(); }},
        {"mnuVLGT", &w.mnuVLGT, none, [](Model& m) { m.mnuVLGT_Click(); }},
        {"mnuVNOFT", &w.mnuVNOFT, none, [](Model& m) { m.mnuVNOFT_Click(); }},
        {"mnuVNOST", &w.mnuVNOST, none, [](Model& m) { m.mnuVNOST_Click(); }},
        {"mnuVEn", &w.mnuVEn, none, [](Model& m) { m.mnuVEn_Click(); }},
        {"mnuVRu", &w.mnuVRu, none, [](Model& m) { m.mnuVRu_Click(); }},
        {"mnuVLt", &w.mnuVLt, none, [](Model& m) { m.mnuVLt_Click(); }},
        {"mnuVDe", &w.mnuVDe, none, [](Model& m) { m.mnuVDe_Click(); }},
    };
    for (const Row& row : rows) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        action->setCheckable(true);  // every item with a handler shows a check mark
        if (!row.shortcut.isEmpty()) {
            action->setShortcut(row.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            // Also on the window itself, so the keys act while the menu bar is hidden.
            addAction(action);
        }
        const Click click = row.click;
        connect(action, &QAction::triggered, this, [this, click] {
            click(model_);
            Refresh();  // also puts back a check mark that the trigger itself flipped
        });
        actions_.insert(action->objectName(), action);
        menuItems_.push_back({action, row.item});
    }
}

void Form1::createMenus() {
    auto item = [this](const char* name) { return actions_.value(QLatin1String(name)); };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };
    auto submenu = [this](QMenu* parent, const char* name, vendilo::MenuItem* model) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        menuItems_.push_back({menu->menuAction(), model});
        return menu;
    };
    vendilo::WindowState& w = model_.win;

    mnuMO_ = submenu(nullptr, "mnuMO", &w.mnuMO);
    mnuMO_->addAction(item("mnuMOA"));
    mnuMO_->addAction(item("mnuMOS"));
    separator(mnuMO_, "mnuSerparator1");
    mnuMO_->addAction(item("mnuMOM"));
    mnuMO_->addAction(item("mnuMOD"));

    mnuNO_ = submenu(nullptr, "mnuNO", &w.mnuNO);
    QMenu* mnuNOF = submenu(mnuNO_, "mnuNOF", &w.mnuNOF);
    mnuNOF->addAction(item("mnuNOFP"));
    mnuNOF->addAction(item("mnuNOFN"));
    separator(mnuNOF, "mnuSerparator2");
    mnuNOF->addAction(item("mnuNOFF"));
    mnuNOF->addAction(item("mnuNOFC"));
    QMenu* mnuNOS = submenu(mnuNO_, "mnuNOS", &w.mnuNOS);
    mnuNOS->addAction(item("mnuNOSP"));
    mnuNOS->addAction(item("mnuNOSN"));
    separator(mnuNOS, "mnuSerparator3");
    mnuNOS->addAction(item("mnuNOSF"));
    mnuNOS->addAction(item("mnuNOSC"));

    mnuLg_ = submenu(nullptr, "mnuLg", &w.mnuLg);
    mnuLg_->addAction(item("mnuEn"));
    mnuLg_->addAction(item("mnuRu"));
    mnuLg_->addAction(item("mnuLt"));
    mnuLg_->addAction(item("mnuDE"));

    // The view menu is never in the menu bar: it only opens as a popup.
    mnuView_ = new QMenu(this);
    mnuView_->setObjectName(QStringLiteral("mnuView"));
    mnuView_->addAction(item("mnuV"));
    separator(mnuView_, "mnuSerparator4");
    mnuView_->addAction(item("mnuVMenu"));
    mnuView_->addAction(item("mnuVSBar"));
    separator(mnuView_, "mnuSerparator5");
    mnuView_->addAction(item("mnuVMOT"));
    mnuView_->addAction(item("mnuVLGT"));
    separator(mnuView_, "mnuSerparator6");
    mnuView_->addAction(item("mnuVNOFT"));
    mnuView_->addAction(item("mnuVNOST"));
    separator(mnuView_, "mnuSerparator7");
    QMenu* mnuVLg = submenu(mnuView_, "mnuVLg", &w.mnuVLg);
    mnuVLg->addAction(item("mnuVEn"));
    mnuVLg->addAction(item("mnuVRu"));
    mnuVLg->addAction(item("mnuVLt"));
    mnuVLg->addAction(item("mnuVDe"));
}

void Form1::refreshMenus() {
    for (const MenuBinding& binding : menuItems_) {
        binding.action->setText(qs(binding.item->caption));
        if (binding.action->isCheckable()) binding.action->setChecked(binding.item->checked);
        binding.action->setVisible(binding.item->visible);
    }
    const vendilo::WindowState& w = model_.win;
    const bool anyMenu = w.mnuMO.visible || w.mnuNO.visible || w.mnuLg.visible;
    if (menuBar()->isVisibleTo(this) != anyMenu) menuBar()->setVisible(anyMenu);
}

}  // namespace vendilo::ui
