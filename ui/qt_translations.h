#pragma once
// Qt's own texts (a field's context menu, the message boxes' buttons, the names of keys in the
// menus) in the language in force, from the translations Qt ships for it. Where Qt has none,
// its English stays.

#include <QTranslator>

namespace vendilo::ui {

class QtTranslations {
public:
    // Installs the translation of a language number (1 English ... 4 German) in place of the one
    // before; nothing happens when it is already in force.
    void use(int lang);
    bool loaded() const { return installed_; }

private:
    QTranslator translator_;
    int lang_ = 1;  // English is Qt's own
    bool installed_ = false;
};

}  // namespace vendilo::ui
