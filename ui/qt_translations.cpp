#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "i18n/string_table.h"

namespace vendilo::ui {

namespace {

// Only the current catalogue: Debian's qt_lt.qm is an old one that names keys in Lithuanian
// and leaves the rest of today's texts in English, which reads worse than English alone.
QString catalogue(int lang) {
    switch (lang) {
    case vendilo::kRussian: return QStringLiteral("qtbase_ru");
    case vendilo::kLithuanian: return QStringLiteral("qtbase_lt");
    case vendilo::kGerman: return QStringLiteral("qtbase_de");
    default: return {};
    }
}

}  // namespace

void QtTranslations::use(int lang) {
    if (lang == lang_) return;
    lang_ = lang;
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
    const QString name = catalogue(lang);
    if (name.isEmpty()) return;
    if (translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

}  // namespace vendilo::ui
