#pragma once
// The message shown when a result would leave the calculator's range, in each language.
// Kept apart so that the string table stays exactly as given.

#include <string_view>

namespace vendilo {

std::string_view TooLargeText(int lang);

}  // namespace vendilo
