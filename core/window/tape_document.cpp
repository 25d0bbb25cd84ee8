/*
 * Builds the texts for keeping the tape, with the time passed in rather than read from a clock.
 * MakeTapeDocument gathers title, date and lines in one language, and TapeFileText joins them into
 * plain text. MakeSaveQuestion supplies the texts for the file dialog, and FormatOf tells from a
 * path which format is meant.
 */
#include "core/window/tape_document.h"

#include <cstdio>

#include "i18n/string_table.h"
#include "i18n/working_texts.h"

namespace vendilo {

namespace {

constexpr std::string_view kProgram = "Vendilo " VENDILO_VERSION;

// Russian and German write the day first; English and Lithuanian the year, as ISO 8601 does.
std::string DateText(int lang, const std::tm& t, bool withTime) {
    char out[32];
    const bool dayFirst = lang == kRussian || lang == kGerman;
    // tm counts months from 0 and years from 1900: tm_mon 11 and tm_year 126 become 12 and 2026.
    if (dayFirst)
        std::snprintf(out, sizeof out, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    else
        std::snprintf(out, sizeof out, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    std::string text = out;
    if (withTime) {
        std::snprintf(out, sizeof out, " %02d:%02d", t.tm_hour, t.tm_min);
        text += out;
    }
    return text;
}

}  // namespace

TapeDocument MakeTapeDocument(const Tape& tape, int lang, const std::tm& when) {
    return {std::string(kProgram) + " \u2014 " + std::string(PhraseText(lang, Phrase::TapeTitle)),
            DateText(lang, when, true), tape.Lines(lang)};
}

std::string TapeFileText(const TapeDocument& d) {
    std::string out = d.title + '\n' + d.date + "\n\n";
    for (const std::string& line : d.lines) out += line + '\n';
    return out;
}

TapeFormat FormatOf(std::string_view path) {
    // A shorter path would make size() - 4 wrap round and substr throw.
    if (path.size() < 4) return TapeFormat::Text;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".pdf" ? TapeFormat::Pdf : TapeFormat::Text;
}

std::string TapeFileName(int lang, const std::tm& when) {
    // kEnglish gives the year first whatever lang is, so names with the same title sort by date.
    return std::string(PhraseText(lang, Phrase::TapeTitle)) + ' ' + DateText(kEnglish, when, false);
}

SaveQuestion MakeSaveQuestion(int lang, const std::tm& when) {
    return {std::string(PhraseText(lang, Phrase::TapeSaveTitle)), TapeFileName(lang, when) + ".txt",
            std::string(PhraseText(lang, Phrase::TapeTextFiles)),
            std::string(PhraseText(lang, Phrase::TapePdfFiles))};
}

}  // namespace vendilo
