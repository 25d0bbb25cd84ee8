#pragma once
// What a screen reader is told when a number changes: short, in the language in force, with
// the sign as a word, since a speech synthesizer may skip a minus sign.

#include <string>

#include "core/working.h"

namespace vendilo {

// A number as it is shown, for the ear: "minus 1 3/4", "2/8".
std::string SpokenTerm(const Term& t, int lang);

// "Result: minus 2/8".
std::string Announcement(Subject s, const Term& t, int lang);

// The number a working ends in; a refusal adds why: "Result: 0/1; division by zero is not
// possible".
std::string AnnouncementOf(const Working& w, int lang);

}  // namespace vendilo
