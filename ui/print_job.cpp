#include "ui/print_job.h"

#include <dlfcn.h>

namespace vendilo::ui {

std::unique_ptr<PrintJob> loadPrintJob(const QString& programDir, QString* why) {
    const QByteArray path = (programDir + QStringLiteral("/" VENDILO_PRINT_MODULE)).toLocal8Bit();
    // Never unloaded: a library of Qt classes may leave Qt pointing into it.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto* make = module ? reinterpret_cast<MakePrintJob>(dlsym(module, kMakePrintJob)) : nullptr;
    if (!make) {
        if (why) *why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    return std::unique_ptr<PrintJob>(make());
}

}  // namespace vendilo::ui
