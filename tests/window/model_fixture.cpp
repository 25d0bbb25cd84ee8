/*
 * Turns a model into text so that tests can compare whole states. Snapshot sends one Dump through
 * the calculator, the window, the menu items and the tape in a fixed order, and Dump breaks
 * compound members into "name=value" lines. ChangedNames takes two such texts apart again and
 * reports the names that differ. The names are therefore shared with the tests, which filter them
 * by prefix, suffix or whole name.
 */
#include "tests/window/model_fixture.h"

#include <map>
#include <sstream>

#include "tests/support/escape.h"
#include "tests/support/field_facts.h"

namespace vendilo::test {

// Runs Form_Load, which a bare Form1Model has not had. No port is attached here, so a test that
// needs one calls SetPort itself.
Form1Model Loaded() {
    Form1Model m;
    m.Form_Load();
    return m;
}

namespace {

// A member added to the model belongs in the snapshot too: its sizes change with it and say so.
// The undo history is left out: it is how the state was reached, and the tests compare states
// reached by two ways, a handler called directly and the same one through the front door.
#if defined(__x86_64__) && defined(__GLIBCXX__)
static_assert(sizeof(CalculatorState) == 1512 && sizeof(WindowState) == 1664 &&
                  sizeof(Tape) == 192 && sizeof(Form1Model) == 3736,
              "the model has a new member: dump it in Snapshot, then write the new sizes here");
#endif

// The overload is chosen by the static type of the value, and each one ends in the long long or
// the string_view form. Pass text as a string or a string_view: a char pointer would convert to
// bool and be written as 1.
class Dump {
public:
    void Put(const std::string& name, long long value) { out_ << name << '=' << value << '\n'; }
    // The cast is needed to reach the long long form; without it the call would pick this same
    // overload and never end. The int and int16_t forms work alike.
    void Put(const std::string& name, bool value) { Put(name, static_cast<long long>(value)); }
    void Put(const std::string& name, int value) { Put(name, static_cast<long long>(value)); }
    void Put(const std::string& name, std::int16_t value) {
        Put(name, static_cast<long long>(value));
    }
    // Escaped, so that every member stays on one line.
    void Put(const std::string& name, std::string_view value) {
        out_ << name << '=' << test::Escaped(value) << '\n';
    }
    void Put(const std::string& name, const std::string& value) {
        Put(name, std::string_view(value));
    }
    void Put(const std::string& name, const MenuItem& item) {
        Put(name + ".caption", item.caption);
        Put(name + ".checked", item.checked);
        Put(name + ".visible", item.visible);
    }
    void Put(const std::string& name, const Toolbar& bar) {
        // Toolbars count from 1, so the first button of LGT becomes LGT(1).key, LGT(1).image and
        // so on.
        for (int i = 1; i <= bar.Count(); ++i) {
            const ToolButton& b = bar.Button(i);
            const std::string at = name + "(" + std::to_string(i) + ")";
            Put(at + ".key", b.key);
            Put(at + ".image", b.image);
            Put(at + ".tooltip", b.tooltip);
            Put(at + ".pressed", b.pressed);
            Put(at + ".separator", b.separator);
        }
    }
    // Bands are named by key, not by position. Two swapped bands change the order of the lines,
    // which a comparison of snapshots notices and ChangedNames does not.
    void Put(const std::string& name, const BandBar& bar) {
        for (int i = 0; i < bar.Count(); ++i)
            Put(name + "." + bar.At(i).key + ".visible", bar.At(i).visible);
    }
    void Put(const std::string& name, const ButtonPair& pair) {
        for (int i = 0; i < 2; ++i) {
            const std::string at = name + "(" + std::to_string(i) + ")";
            Put(at + ".enabled", pair.Enabled[static_cast<std::size_t>(i)]);
            Put(at + ".caption", pair.Caption[static_cast<std::size_t>(i)]);
        }
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

void PutCalculator(Dump& d, const CalculatorState& c) {
    // Renaming an entry here can weaken a test without failing it: ChangesNothingButTexts looks
    // for names such as "Operation" and "AboutClicks" literally.
    d.Put("Lang", c.Lang);
    d.Put("Operation", static_cast<int>(c.Operation));
    d.Put("FirstCompound", c.FirstCompound);
    d.Put("SecondCompound", c.SecondCompound);
    d.Put("N1", c.N1);
    d.Put("D1", c.D1);
    d.Put("N2", c.N2);
    d.Put("D2", c.D2);
    d.Put("AboutClicks", static_cast<int>(c.AboutClicks));
    // Field values run from 0 to kFieldCount - 1 and index kFieldNames, so both must keep the same
    // order.
    for (int f = 0; f < kFieldCount; ++f)
        d.Put(std::string(test::kFieldNames[static_cast<std::size_t>(f)]),
              c.Text(static_cast<Field>(f)));
    d.Put("lblRU", c.lblRU_Caption);
    d.Put("lblRD", c.lblRD_Caption);
    d.Put("lblRF", c.lblRF_Caption);
    d.Put("S1", c.S1_Visible);
    d.Put("S2", c.S2_Visible);
    d.Put("SR", c.SR_Visible);
    d.Put("txt1F.visible", c.txt1F_Visible);
    d.Put("txt2F.visible", c.txt2F_Visible);
    d.Put("lblRF.visible", c.lblRF_Visible);
    d.Put("Cmd1", c.Cmd1);
    d.Put("Cmd2", c.Cmd2);
    d.Put("cmdR", c.cmdR);
    d.Put("NOFT", c.NOFT);
    d.Put("NOST", c.NOST);
    d.Put("Status", c.Status);
    // The working in English whatever the language: a language switch rewrites no working.
    for (std::size_t i = 0; i < c.ResultWorking.size(); ++i)
        d.Put("ResultWorking(" + std::to_string(i) + ")",
              WorkingText(c.ResultWorking[i], kEnglish));
    d.Put("ResultWorking.count", static_cast<long long>(c.ResultWorking.size()));
    d.Put("ResultWorking.revision", static_cast<long long>(c.ResultWorkingRevision));
}

void PutTape(Dump& d, const Tape& t) {
    d.Put("Tape.count", static_cast<long long>(t.Count()));
    d.Put("Tape.dropped", static_cast<long long>(t.Dropped()));
    d.Put("Tape.revision", static_cast<long long>(t.Revision()));
    d.Put("Tape.cleared", static_cast<long long>(t.ClearedCount()));
    d.Put("Tape.clearedDropped", static_cast<long long>(t.ClearedDropped()));
    const std::vector<std::string> lines = t.Lines(kEnglish);
    for (std::size_t i = 0; i < lines.size(); ++i)
        d.Put("Tape(" + std::to_string(i) + ")", lines[i]);
}

void PutWindow(Dump& d, const WindowState& w) {
    d.Put("Caption", w.Caption);
    d.Put("frmTape.visible", w.frmTape_Visible);
    d.Put("frmTape.raised", w.frmTape_Raised);
    d.Put("MOT", w.MOT);
    d.Put("LGT", w.LGT);
    d.Put("CBar1", w.CBar1);
    d.Put("CBar2", w.CBar2);
    for (std::size_t i = 0; i < w.fraAll_Caption.size(); ++i)
        d.Put("fraAll(" + std::to_string(i) + ")", w.fraAll_Caption[i]);
    d.Put("CmdCalculate.tooltip", w.CmdCalculate_ToolTip);
    d.Put("CmdCalculate.picture", w.CmdCalculate_Picture);
    d.Put("SBar1.visible", w.SBar1_Visible);
    for (std::size_t i = 0; i < w.Panels.size(); ++i) {
        // Names count from 1 while the array counts from 0: Panels[3] is written as Panel4.
        const std::string at = "Panel" + std::to_string(i + 1);
        d.Put(at + ".text", w.Panels[i].text);
        d.Put(at + ".tooltip", w.Panels[i].tooltip);
        d.Put(at + ".image", w.Panels[i].image);
    }
    d.Put("Lint.enabled", w.Lint_Enabled);
    d.Put("LastEntry.operand", w.LastEntry.operand);
    d.Put("LastEntry.outcome", static_cast<int>(w.LastEntry.outcome));
    d.Put("LastEntry.count", w.LastEntry.count);
    d.Put("Focus.field", static_cast<int>(w.Focus_Field));
    d.Put("Focus.moves", w.Focus_Moves);
    d.Put("Focus.selections", w.Focus_Selections);
    // This entry and the next share the prefix "Announce", by which the operation tests let them
    // pass or leave them out.
    d.Put("Announcement", w.Announcement);
    d.Put("Announced", static_cast<long long>(w.Announced));
}

}  // namespace

std::string Snapshot(const Form1Model& m) {
    Dump d;
    PutCalculator(d, m.calc);
    PutWindow(d, m.win);
    // Every menu item record, the window's and the calculator's, by the table's names.
    for (const CommandInfo& c : Commands())
        if (!c.item.empty()) d.Put(std::string(c.menuItem), m.Item(c.item));
    for (const MenuInfo& menu : Menus())
        if (!menu.item.empty()) d.Put(std::string(menu.name), m.Item(menu.item));
    PutTape(d, m.tape);
    return d.str();
}

// Lists names of the first text in their order, then those found only in the second. With before
// a=1, b=2 and after b=3, c=4 the result is a, b, c: a is gone, b differs and c is new.
std::vector<std::string> ChangedNames(const std::string& before, const std::string& after) {
    // By name, not by line: the working and the tape have as many lines as they hold.
    auto members = [](const std::string& text) {
        std::vector<std::pair<std::string, std::string>> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // The first '=' ends the name, so a value may contain more of them. A line without one
            // would give npos, and npos + 1 wraps to 0, so the whole line would be both name and
            // value.
            const std::size_t eq = line.find('=');
            out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        return out;
    };
    const auto a = members(before), b = members(after);
    // A map keeps the first value of a repeated key, so a name put twice would be compared
    // wrongly; names in a snapshot must be unique.
    const std::map<std::string, std::string> inA(a.begin(), a.end()), inB(b.begin(), b.end());
    std::vector<std::string> changed;
    for (const auto& [name, value] : a)
        if (auto it = inB.find(name); it == inB.end() || it->second != value)
            changed.push_back(name);
    for (const auto& [name, value] : b)
        if (!inA.contains(name)) changed.push_back(name);
    return changed;
}

}  // namespace vendilo::test
