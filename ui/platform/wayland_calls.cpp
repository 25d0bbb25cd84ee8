/*
 * Fetches the Wayland module's entry point by name and calls it for the table of functions; a
 * failed load gives null and the entry is not called.
 */
#include "ui/platform/wayland_calls.h"

#include "ui/platform/modules.h"

namespace vendilo::ui {

const WaylandCalls* loadWaylandCalls(QString* why) {
    using Entry = const WaylandCalls* (*)();
    auto* calls = reinterpret_cast<Entry>(moduleEntry("libvendilo_wayland.so", kWaylandCalls, why));
    return calls ? calls() : nullptr;
}

}  // namespace vendilo::ui
