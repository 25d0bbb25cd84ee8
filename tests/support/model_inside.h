#pragma once
// The tests' one way to the model's own records: to set a case up in a few steps and to read it
// whole. The widgets read them through the getters only.

#include "core/window/form1_model.h"

namespace vendilo {

struct ModelInside {
    struct Records {
        CalculatorState& calc;
        WindowState& win;
        Tape& tape;
    };
    struct ConstRecords {
        const CalculatorState& calc;
        const WindowState& win;
        const Tape& tape;
    };
    static Records Of(Form1Model& m) { return {m.calc, m.win, m.tape}; }
    static ConstRecords Of(const Form1Model& m) { return {m.calc, m.win, m.tape}; }
};

// Found by the model's namespace from any test: Inside(m).calc, Inside(m).win, Inside(m).tape.
inline ModelInside::Records Inside(Form1Model& m) { return ModelInside::Of(m); }
inline ModelInside::ConstRecords Inside(const Form1Model& m) { return ModelInside::Of(m); }

}  // namespace vendilo
