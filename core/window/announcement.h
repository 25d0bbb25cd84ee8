#pragma once
// What a screen reader is told when a number changes: short, in the language in force, with
// numbers in words as people read them and no punctuation that a speech synthesizer reads out.

#include <string>

#include "core/working.h"

namespace vendilo {

// A number as it is shown, for the ear: "minus one and three fourths", "3 over 17".
std::string SpokenTerm(const Term& t, int lang);

// "Result, minus two eighths".
std::string Announcement(Subject s, const Term& t, int lang);

// The number a working ends in; a refusal is said so that it cannot be taken for a result:
// "Division by zero is not possible, the result stays five sixths".
std::string AnnouncementOf(const Working& w, int lang);

// The whole working read out: "one half minus three fourths equals four eighths minus six
// eighths equals minus two eighths equals minus 0.25".
std::string SpokenWorking(const Working& w, int lang);

}  // namespace vendilo
