/*
 * Turns an errno value into a reason in the chosen language in two steps: a search of kReasons
 * gives a key, and the key's number is the index of the row in kTexts. The key between them lets
 * two errno values share a text and gives the texts a dense index, which errno numbers are not. A
 * value that kReasons does not list skips both tables and gets the system's text, whatever the
 * language.
 */
#include "i18n/file_errors.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "i18n/localized.h"

namespace vendilo {

namespace {

// A new key goes before Count, with its text at the same position in kTexts and at least one errno
// value in kReasons to lead to it.
enum class FileError {
    NoSpace,
    Quota,
    TooLarge,
    Permission,
    ReadOnly,
    IsFolder,
    NotFolder,
    NotFound,
    NameTooLong,
    InputOutput,
    Count
};

struct Reason {
    int error;
    FileError key;
};

// Searched by value, so the order is free. EACCES and EPERM share one key, which is why eleven
// errno values need only ten texts.
constexpr std::array kReasons{
    Reason{ENOSPC, FileError::NoSpace},   Reason{EDQUOT, FileError::Quota},
    Reason{EFBIG, FileError::TooLarge},   Reason{EACCES, FileError::Permission},
    Reason{EPERM, FileError::Permission}, Reason{EROFS, FileError::ReadOnly},
    Reason{EISDIR, FileError::IsFolder},  Reason{ENOTDIR, FileError::NotFolder},
    Reason{ENOENT, FileError::NotFound},  Reason{ENAMETOOLONG, FileError::NameTooLong},
    Reason{EIO, FileError::InputOutput},
};

using Row = KeyedText<FileError>;

// The English is the C library's own text, so that it reads as the system's reason.
constexpr std::array kTexts{
    Row{FileError::NoSpace,
        {"No space left on device", "На устройстве не осталось свободного места",
         "Įrenginyje neliko vietos", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"}},
    Row{FileError::Quota,
        {"Disk quota exceeded", "Превышена дисковая квота", "Viršyta disko kvota",
         "Festplattenkontingent überschritten"}},
    Row{FileError::TooLarge,
        {"File too large", "Файл слишком велик", "Failas per didelis", "Datei zu groß"}},
    Row{FileError::Permission,
        {"Permission denied", "Отказано в доступе", "Prieiga uždrausta", "Keine Berechtigung"}},
    Row{FileError::ReadOnly,
        {"Read-only file system", "Файловая система доступна только для чтения",
         "Failų sistema tik skaitymui", "Das Dateisystem ist nur lesbar"}},
    Row{FileError::IsFolder,
        {"Is a directory", "Это каталог", "Tai aplankas", "Ist ein Verzeichnis"}},
    Row{FileError::NotFolder,
        {"Not a directory", "Это не каталог", "Tai nėra aplankas", "Ist kein Verzeichnis"}},
    Row{FileError::NotFound,
        {"No such file or directory", "Нет такого файла или каталога",
         "Nėra tokio failo ar aplanko", "Datei oder Verzeichnis nicht gefunden"}},
    Row{FileError::NameTooLong,
        {"File name too long", "Слишком длинное имя файла", "Per ilgas failo vardas",
         "Dateiname zu lang"}},
    Row{FileError::InputOutput,
        {"Input/output error", "Ошибка ввода/вывода", "Įvesties ir išvesties klaida",
         "Eingabe-/Ausgabefehler"}},
};

// This covers kTexts only; a key without an errno value in kReasons still compiles, but no error
// leads to it.
static_assert(OneRowPerKey(kTexts, static_cast<std::size_t>(FileError::Count)),
              "one row per reason, in the order of the enum, in every language");

}  // namespace

// EPERM in German finds FileError::Permission, number 3, and so the fourth row, "Keine
// Berechtigung".
std::string FileErrorText(int lang, int error) {
    for (const Reason& r : kReasons)
        if (r.error == error)
            return std::string(kTexts.at(static_cast<std::size_t>(r.key)).text.In(lang));
    // strerror_r's GNU form may return a static text instead of filling the buffer.
    char buffer[128] = {};
    // The returned pointer is what counts, not the buffer, and it is copied into the std::string
    // before the buffer goes away. This needs the GNU form, as the POSIX one returns an int, which
    // does not convert to a string.
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace vendilo
