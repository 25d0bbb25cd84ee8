#pragma once
// One of our own texts in the four languages, beside the string table: English, Russian,
// Lithuanian and German, chosen by language number.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "i18n/string_table.h"

namespace vendilo {

struct Localized {
    std::string_view en, ru, lt, de;

    constexpr std::string_view In(int lang) const {
        switch (lang) {
        case kRussian: return ru;
        case kLithuanian: return lt;
        case kGerman: return de;
        default: return en;
        }
    }
};

// A text with each "{}" replaced by the next value, in order.
inline std::string Filled(std::string_view pattern, std::string_view first,
                          std::string_view second = {}) {
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    int filled = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "{}") == 0) {
            out += filled++ == 0 ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// A row of a table of our own texts, keyed by a value of an enum.
template <typename Key>
struct KeyedText {
    Key key;
    Localized text;
};

// Whether a keyed table has one row per value of its enum (`keys` of them), in the enum's
// order, each with a text in every language; the tables check it while they compile.
template <typename Key, std::size_t N>
constexpr bool OneRowPerKey(const std::array<KeyedText<Key>, N>& rows, std::size_t keys) {
    if (N != keys) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const Localized& t = rows[i].text;
        if (rows[i].key != static_cast<Key>(i)) return false;
        if (t.en.empty() || t.ru.empty() || t.lt.empty() || t.de.empty()) return false;
    }
    return true;
}

}  // namespace vendilo
