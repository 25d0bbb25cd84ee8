/*
 * Picks the Num Lock source by trying X11 first, then Wayland; each gives null to pass, and the
 * last resort reports Unknown, so callers get a source either way.
 */
#include "ui/platform/num_lock.h"

#include "ui/platform/wayland_num_lock.h"
#include "ui/platform/xkb_num_lock.h"

namespace vendilo::ui {

namespace {

class UnknownNumLock : public NumLockSource {
public:
    using NumLockSource::NumLockSource;
    NumLock state() const override { return NumLock::Unknown; }
};

}  // namespace

NumLockSource* createNumLockSource(QObject* parent) {
    if (NumLockSource* x11 = XkbNumLock::create(parent)) return x11;
    if (NumLockSource* wayland = WaylandNumLock::create(parent)) return wayland;
    return new UnknownNumLock(parent);
}

}  // namespace vendilo::ui
