#pragma once
// The window's part in typing, without widgets: which field has the focus and what of it is
// selected, as the real fields keep them. A visit selects what the model says; a digit replaces
// the selection or goes in at the caret; a text the model rewrote leaves the caret where the
// window leaves it.

#include <string>
#include <string_view>

#include "core/window/form1_model.h"

namespace vendilo::test {

class Typist {
public:
    // The focus starts in `start`, visited as Tab or a click visits it.
    explicit Typist(Form1Model& m, Field start = Field::txt1U);

    void Visit(Field f);
    // Each character typed into the field that has the focus; the model's moves followed.
    void Type(std::u32string_view keys);
    void Paste(std::string_view text);
    void BackSpace();
    void CaretTo(int position);         // as End, Home, an arrow key or a click in place
    void Select(FieldSelection range);  // as a drag or Shift with an arrow key
    void Run(Command c);                // a shortcut pressed in the field

    Field Focus() const { return focus_; }
    FieldSelection Selection() const { return at_; }

private:
    void Follow(int moves, int selections, const std::string& textBefore);
    void Insert(std::string_view typed, KeyVerdict verdict);
    void Changed(const std::string& typed, int caret);

    Form1Model& m_;
    Field focus_;
    FieldSelection at_;
};

// A number as its fields show it: "-1 1/2", "3/4", "5/1".
std::string Written(const Term& t);

}  // namespace vendilo::test
