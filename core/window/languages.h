#pragma once
// What belongs to each language beyond its texts in the string table.

#include <string_view>

#include "core/window/commands.h"

namespace vendilo {

struct LanguageFacts {
    int lang;                      // its number: the row's key
    Command menuCommand;           // its item in mnuLg, which is also its LGT button
    Command viewCommand;           // its item in mnuVLg
    std::string_view imageKey;     // of its flag in ilMain
    std::string_view panelText;    // status panel 4
    std::string_view viewCaption;  // of mnuV
    std::string_view menuCaption;  // of mnuLg
};

// By language number, from kEnglish to kGerman.
const LanguageFacts& FactsOf(int lang);

}  // namespace vendilo
