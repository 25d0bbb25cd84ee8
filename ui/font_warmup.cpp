#include "ui/font_warmup.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace vendilo::ui {

// Qt's own FcInit() then finds the configuration loaded and returns at once. What the parse
// freed stays with this thread's heap, where the window would never reuse it: give it back.
FontWarmUp::FontWarmUp()
    : thread_([] {
          FcInit();
          malloc_trim(0);
      }) {}

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vendilo::ui
