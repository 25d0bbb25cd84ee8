#pragma once
// Toolbar clicks and keys are matched against a short list in a fixed order; the first exact,
// case-sensitive match runs its handler and anything else does nothing.

#include <span>
#include <string_view>

namespace vendilo {

template <class Target>
struct KeyRoute {
    std::string_view key;
    void (Target::*handler)();
};

template <class Target>
void RunByKey(std::span<const KeyRoute<Target>> routes, std::string_view key, Target& target) {
    for (const KeyRoute<Target>& route : routes) {
        if (route.key == key) {
            (target.*route.handler)();
            return;
        }
    }
}

}  // namespace vendilo
