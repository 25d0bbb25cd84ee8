/*
 * Shows and hides the toolbars, the status bar and the menus, and keeps the check marks of the
 * view menu in step with them. The handlers for a single part end in SyncViewCheck, which works
 * out the mark of mnuV from the six items; mnuV_Click sets everything at once.
 */
#include "core/window/form1_model.h"

namespace vendilo {

void Form1Model::ToggleBand(MenuItem& item, ToolbarId t) {
    // The new state comes from the check mark, not from the band, so whatever changes one must
    // change the other.
    const bool show = !item.checked;
    BandOf(t).visible = show;
    item.checked = show;
    SyncViewCheck();
}

void Form1Model::mnuVMOT_Click() { ToggleBand(win.mnuVMOT, ToolbarId::MOT); }
void Form1Model::mnuVLGT_Click() { ToggleBand(win.mnuVLGT, ToolbarId::LGT); }
void Form1Model::mnuVNOFT_Click() { ToggleBand(win.mnuVNOFT, ToolbarId::NOFT); }
void Form1Model::mnuVNOST_Click() { ToggleBand(win.mnuVNOST, ToolbarId::NOST); }

void Form1Model::mnuVSBar_Click() {
    if (win.mnuVSBar.checked) {
        win.mnuVSBar.checked = false;
        win.SBar1_Visible = false;
    } else {
        win.SBar1_Visible = true;
        win.mnuVSBar.checked = true;
    }
    SyncViewCheck();
}

// Decided by the menus themselves, not by the item's check mark.
void Form1Model::mnuVMenu_Click() {
    // mnuMO stands for all three menus; if they ever differed, one click would bring them
    // together.
    const bool show = !win.mnuMO.visible;
    win.mnuMO.visible = show;
    win.mnuNO.visible = show;
    win.mnuLg.visible = show;
    win.mnuVMenu.checked = show;
    SyncViewCheck();
}

void Form1Model::SyncViewCheck() {
    // One hidden part is enough to clear this mark. With five of six shown it is off, yet a click
    // on mnuV still hides those five.
    win.mnuV.checked = win.mnuVSBar.checked && win.mnuVMOT.checked && win.mnuVLGT.checked &&
                       win.mnuVMenu.checked && win.mnuVNOFT.checked && win.mnuVNOST.checked;
}

// Anything shown means hide everything; only from all hidden does it show everything.
void Form1Model::mnuV_Click() {
    const bool anyShown = win.mnuVMenu.checked || win.mnuVSBar.checked || win.mnuVMOT.checked ||
                          win.mnuVLGT.checked || win.mnuVNOFT.checked || win.mnuVNOST.checked;
    const bool show = !anyShown;
    win.mnuMO.visible = show;
    win.mnuNO.visible = show;
    win.mnuLg.visible = show;
    win.mnuVMenu.checked = show;
    BandOf(ToolbarId::MOT).visible = show;
    win.mnuVMOT.checked = show;
    BandOf(ToolbarId::LGT).visible = show;
    win.mnuVLGT.checked = show;
    BandOf(ToolbarId::NOFT).visible = show;
    win.mnuVNOFT.checked = show;
    BandOf(ToolbarId::NOST).visible = show;
    win.mnuVNOST.checked = show;
    win.SBar1_Visible = show;
    win.mnuVSBar.checked = show;
    // The six marks are equal by now, so this matches what SyncViewCheck would give.
    win.mnuV.checked = show;
}

}  // namespace vendilo
