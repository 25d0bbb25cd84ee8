#include "ui/platform/font_warmup.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdlib>

namespace vendilo::ui {

namespace {

std::string configurationName() {
    if (FcChar8* file = FcConfigFilename(nullptr)) {
        std::string name(reinterpret_cast<const char*>(file));
        FcStrFree(file);
        return name;
    }
    const char* named = std::getenv("FONTCONFIG_FILE");
    return named && *named ? named : "fonts.conf";
}

std::string checkFonts(bool loaded) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    if (loaded && fonts && fonts->nfont > 0) return {};
    return "Vendilo: the font configuration " + configurationName() +
           (loaded ? " lists no fonts" : " cannot be read") +
           ", so no text will show (install fonts-dejavu-core, or mend the configuration)";
}

}  // namespace

// Qt's own FcInit() then finds the configuration loaded and returns at once. What the parse
// freed stays with this thread's heap, where the window would never reuse it: give it back.
FontWarmUp::FontWarmUp()
    : thread_([this] {
          problem_ = checkFonts(FcInit() == FcTrue);
          malloc_trim(0);
      }) {}

const std::string& FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
    return problem_;
}

}  // namespace vendilo::ui
