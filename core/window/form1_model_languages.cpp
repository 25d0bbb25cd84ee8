/*
 * Switches the window to one language. Each handler passes its number to SelectLanguage, which
 * finds the table row through FactsOf and updates captions, check marks, the pressed button and
 * the status panel before calling ApplyLanguage.
 */
#include <array>

#include "core/window/form1_model.h"
#include "core/window/languages.h"
#include "i18n/string_table.h"

namespace vendilo {

namespace {

// Indexed by Lang - 1.
constexpr std::array<LanguageFacts, 4> kLanguages{{
    {kEnglish, Command::English, Command::ViewEnglish, "EN", "En", "View", "&Language"},
    {kRussian, Command::Russian, Command::ViewRussian, "RU", "Ru", "Вид", "&Язык"},
    {kLithuanian, Command::Lithuanian, Command::ViewLithuanian, "LT", "Lt", "Vaizdas", "&Kalba"},
    {kGerman, Command::German, Command::ViewGerman, "DE", "De", "Aussehen", "&Sprache"},
}};

// The row at index 2 must hold kEnglish + 2; a misplaced row stops the build, since FactsOf picks
// by position alone.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].lang != static_cast<int>(i) + kEnglish) return false;
    return true;
}
static_assert(InOrder(), "one row per language, by its number");

}  // namespace

// A lang of 0 becomes a huge index after the cast, so at throws instead of reading outside the
// table.
const LanguageFacts& FactsOf(int lang) { return kLanguages.at(static_cast<std::size_t>(lang - 1)); }

void Form1Model::SelectLanguage(int lang) {
    const LanguageFacts& chosen = FactsOf(lang);
    const bool changed = calc.Lang != lang;
    calc.Lang = static_cast<std::int16_t>(lang);
    // Counted even when the language in force is chosen again, unlike the announcement.
    ++languageChoice_;
    win.Caption = "Vendilo";
    win.mnuLg.caption = chosen.menuCaption;
    win.mnuV.caption = chosen.viewCaption;
    // chosen refers into this same table, so comparing addresses checks exactly one item.
    for (const LanguageFacts& l : kLanguages)
        Item(Info(l.menuCommand).item).checked = &l == &chosen;
    win.LGT.PressKey(Info(chosen.menuCommand).toolKey);
    win.Panels[3].image = ImageIndex(chosen.imageKey);
    win.Panels[3].text = chosen.panelText;
    for (const LanguageFacts& l : kLanguages)
        Item(Info(l.viewCommand).item).checked = &l == &chosen;
    ApplyLanguage();  // reads Lang and the mnuLg caption written above
    if (changed) AnnounceChoice(chosen.menuCommand);
}

void Form1Model::mnuEn_Click() { SelectLanguage(kEnglish); }
void Form1Model::mnuRu_Click() { SelectLanguage(kRussian); }
void Form1Model::mnuLt_Click() { SelectLanguage(kLithuanian); }
void Form1Model::mnuDE_Click() { SelectLanguage(kGerman); }

}  // namespace vendilo
