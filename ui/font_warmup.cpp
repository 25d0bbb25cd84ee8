#include "ui/font_warmup.h"

#include <fontconfig/fontconfig.h>

namespace vendilo::ui {

// Qt's own FcInit() then finds the configuration loaded and returns at once.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vendilo::ui
