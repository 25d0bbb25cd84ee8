#pragma once
// What the calculator reaches beyond its own records: where its message boxes go and who follows
// each status text as it is shown. Its owner keeps it and wires the calculator to it; none of it
// is the calculator's state.

#include <functional>
#include <string_view>

#include "core/ui_port.h"

namespace vendilo {

struct CalculatorWiring {
    UiPort* port = nullptr;  // none: message boxes are skipped
    std::function<void(std::string_view)> statusShown;
};

}  // namespace vendilo
