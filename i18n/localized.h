#pragma once
// One of our own texts in the four languages, beside the string table: English, Russian,
// Lithuanian and German, chosen by language number.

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

}  // namespace vendilo
