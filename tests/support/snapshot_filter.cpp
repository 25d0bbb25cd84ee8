/*
 * Tells members apart by name: Status must match in full, the other groups by prefix, and the
 * names kept stay in order.
 */
#include "tests/support/snapshot_filter.h"

namespace vendilo::test {

bool Told(std::string_view name) {
    return name == "Status" || name.starts_with("Tape") || name.starts_with("LastEntry") ||
           name.starts_with("Focus.") || name.starts_with("Announce");
}

std::vector<std::string> WithoutTold(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& n) { return Told(n); });
    return names;
}

}  // namespace vendilo::test
