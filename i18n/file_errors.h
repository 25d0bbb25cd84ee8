#pragma once
// Why a file could not be written, as the system says it, in the language in force: the common
// reasons have a text in each language; any other is the system's own English text.

#include <string>

namespace vendilo {

// The reason for an errno value, never empty.
std::string FileErrorText(int lang, int error);

}  // namespace vendilo
