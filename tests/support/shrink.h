#pragma once
// Shrinks a failing action sequence to a short one that still fails the same check.

#include <vector>

#include "tests/support/action.h"

namespace vendilo::test {

// The failing sequence must fail when replayed from a freshly loaded form; the result fails
// the same check (the part of the failure before its first ':').
std::vector<Action> Shrink(std::vector<Action> failing);

}  // namespace vendilo::test
