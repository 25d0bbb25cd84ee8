/*
 * Sets up the window model from the toolbar table and finds its records again through the same
 * table. The constructor builds toolbars and bands before wiring the calculator; Form_Load then
 * sets the starting state.
 */
#include "core/window/form1_model.h"

#include <stdexcept>
#include <utility>

#include "core/window/languages.h"
#include "i18n/string_table.h"

namespace vendilo {

Form1Model::Form1Model() {
    std::vector<Band> bands[2];
    for (const ToolbarInfo& t : Toolbars()) {
        ToolbarOf(t.toolbar) = BuildToolbar(t.toolbar);
        // bandBar counts from 1, so any value but 1 or 2 would index outside the array.
        bands[t.bandBar - 1].push_back({std::string(t.name)});
    }
    win.CBar1 = BandBar(std::move(bands[0]));
    win.CBar2 = BandBar(std::move(bands[1]));
    calc.Wire(&wiring_, this);
}

// Wired first, then given the other's state: the calculator's assignment keeps its wiring.
Form1Model::Form1Model(const Form1Model& other) : Form1Model() { *this = other; }

void Form1Model::Form_Load() {
    calc.Load();
    win.CmdCalculate_Picture = static_cast<int>(Operation::Addition);
    const LanguageFacts& english = FactsOf(kEnglish);
    win.Panels[3].image = ImageIndex(english.imageKey);
    win.Panels[3].text = english.panelText;
}

MenuItem& Form1Model::Item(MenuItemRef ref) {
    // as_const selects the const overload; without it this would call itself forever. Casting
    // const away is allowed because this object is not const.
    return const_cast<MenuItem&>(std::as_const(*this).Item(ref));
}

const MenuItem& Form1Model::Item(MenuItemRef ref) const {
    if (ref.window) return win.*ref.window;
    if (ref.calculator) return calc.*ref.calculator;
    // Reached when the reference is empty, as for a push button.
    throw std::invalid_argument("no menu item record");
}

Toolbar& Form1Model::ToolbarOf(ToolbarId t) {
    const ToolbarInfo& info = Info(t);
    return info.windowRecord ? win.*info.windowRecord : calc.*info.calculatorRecord;
}

const Toolbar& Form1Model::ToolbarOf(ToolbarId t) const {
    const ToolbarInfo& info = Info(t);
    return info.windowRecord ? win.*info.windowRecord : calc.*info.calculatorRecord;
}

Band& Form1Model::BandOf(ToolbarId t) {
    const ToolbarInfo& info = Info(t);
    // Looks the band up by the table name the constructor gave it.
    return (info.bandBar == 1 ? win.CBar1 : win.CBar2).Item(info.name);
}

const Band& Form1Model::BandOf(ToolbarId t) const {
    const ToolbarInfo& info = Info(t);
    return (info.bandBar == 1 ? win.CBar1 : win.CBar2).Item(info.name);
}

}  // namespace vendilo
