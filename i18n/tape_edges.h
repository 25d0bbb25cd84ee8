#pragma once
// What a screen reader is told when an arrow key goes past the tape's first or last line, where
// the caret cannot move and the reader would say nothing.

#include <string_view>

namespace vendilo {

enum class TapeEdge { Start, End, Count };

std::string_view TapeEdgeText(int lang, TapeEdge edge);

}  // namespace vendilo
