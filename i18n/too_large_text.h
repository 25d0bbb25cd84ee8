#pragma once
// The message shown when a result would leave the calculator's range, in each language.
// Ours, so it lives apart from the 216-text table, which never changes.

#include <string_view>

namespace vendilo {

std::string_view TooLargeText(int lang);

}  // namespace vendilo
