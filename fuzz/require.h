#pragma once
// A fuzz target's check on one input: a failed one names the rule and the input, byte by byte,
// and aborts, which libFuzzer and the corpus replay both report as a finding.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/escape.h"

namespace vendilo::fuzz {

inline void Require(bool ok, const char* what, std::string_view text) {
    if (ok) return;
    std::fprintf(stderr, "%s, for the text of %zu bytes: %s\n", what, text.size(),
                 test::Quoted(text, test::Bytes::Hex).c_str());
    std::abort();
}

}  // namespace vendilo::fuzz
