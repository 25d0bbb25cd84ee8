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

// Qt's own FcInit() then finds the configuration loaded and returns at once. A thread would
// allocate from a heap of its own, where the window could never reuse what the parse freed: all
// threads keep to the one heap instead, which costs nothing here, as no other thread of the
// window allocates much.
FontWarmUp::FontWarmUp() {
    mallopt(M_ARENA_MAX, 1);
    thread_ = std::thread([this] { problem_ = checkFonts(FcInit() == FcTrue); });
}

const std::string& FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
    return problem_;
}

}  // namespace vendilo::ui
