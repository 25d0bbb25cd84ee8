#pragma once
// What a comparison of two model snapshots leaves out when it asks whether the calculation is
// as it was: the members that tell what was done rather than hold it.

#include <string>
#include <string_view>
#include <vector>

namespace vendilo::test {

// The status, the tape, what became of the last paste, where the focus was sent and what a
// screen reader was told.
bool Told(std::string_view name);

// The names without the told ones.
std::vector<std::string> WithoutTold(std::vector<std::string> names);

}  // namespace vendilo::test
