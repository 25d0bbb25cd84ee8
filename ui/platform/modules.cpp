/*
 * Loads a shared library from a directory given relative to the program's own and finds one symbol
 * in it.
 */
#include "ui/platform/modules.h"

#include <dlfcn.h>

#include <QCoreApplication>

namespace vendilo::ui {

void* moduleEntry(const char* fileName, const char* entry, QString* why) {
    const QByteArray path = (QCoreApplication::applicationDirPath() +
                             QStringLiteral("/" VENDILO_MODULE_DIR "/") + QLatin1String(fileName))
                                .toLocal8Bit();
    // The library is left loaded, so the address returned stays valid.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, entry) : nullptr;
    if (!found && why) *why = QString::fromLocal8Bit(dlerror());
    return found;
}

}  // namespace vendilo::ui
