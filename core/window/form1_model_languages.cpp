#include <array>
#include <string_view>

#include "core/window/form1_model.h"
#include "core/window/key_routes.h"
#include "i18n/string_table.h"

namespace vendilo {

namespace {

struct Language {
    MenuItem WindowState::*menuItem;
    MenuItem WindowState::*viewItem;
    std::string_view lgtKey;
    std::string_view imageKey;
    std::string_view panelText;
    std::string_view viewCaption;  // of mnuV
    std::string_view menuCaption;  // of mnuLg
};

// Indexed by Lang - 1.
constexpr std::array<Language, 4> kLanguages{{
    {&WindowState::mnuEn, &WindowState::mnuVEn, "En", "EN", "En", "View", "&Language"},
    {&WindowState::mnuRu, &WindowState::mnuVRu, "Ru", "RU", "Ru", "Вид", "&Язык"},
    {&WindowState::mnuLt, &WindowState::mnuVLt, "Lt", "LT", "Lt", "Vaizdas", "&Kalba"},
    {&WindowState::mnuDE, &WindowState::mnuVDe, "De", "DE", "De", "Aussehen", "&Sprache"},
}};

constexpr std::array<KeyRoute<Form1Model>, 4> kLgtRoutes{{
    {"En", &Form1Model::mnuEn_Click},
    {"De", &Form1Model::mnuDE_Click},
    {"Ru", &Form1Model::mnuRu_Click},
    {"Lt", &Form1Model::mnuLt_Click},
}};

}  // namespace

void Form1Model::SelectLanguage(int lang) {
    const Language& chosen = kLanguages.at(static_cast<std::size_t>(lang - 1));
    calc.Lang = static_cast<std::int16_t>(lang);
    win.Caption = "Vendilo";
    win.mnuLg.caption = chosen.menuCaption;
    win.mnuV.caption = chosen.viewCaption;
    for (const Language& l : kLanguages) (win.*l.menuItem).checked = &l == &chosen;
    win.LGT.PressKey(chosen.lgtKey);
    win.Panels[3].image = ImageIndex(chosen.imageKey);
    win.Panels[3].text = chosen.panelText;
    for (const Language& l : kLanguages) (win.*l.viewItem).checked = &l == &chosen;
    ApplyLanguage();  // reads Lang and the mnuLg caption written above
}

void Form1Model::mnuEn_Click() { SelectLanguage(kEnglish); }
void Form1Model::mnuRu_Click() { SelectLanguage(kRussian); }
void Form1Model::mnuLt_Click() { SelectLanguage(kLithuanian); }
void Form1Model::mnuDE_Click() { SelectLanguage(kGerman); }

void Form1Model::LGT_ButtonClick(std::string_view key) {
    RunByKey<Form1Model>(kLgtRoutes, key, *this);
}

}  // namespace vendilo
