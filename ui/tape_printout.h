#pragma once
// The tape written out: as UTF-8 text or as a PDF into a file that replaces the old one only
// once it is whole, or laid out on a printer's pages.

#include <QString>

#include "core/window/tape_document.h"

class QPagedPaintDevice;

namespace vendilo::ui {

// Why the file could not be written, or empty.
QString writeTapeFile(const QString& path, vendilo::TapeFormat format,
                      const vendilo::TapeDocument& doc);

// The title, the date, then each working as a paragraph, wrapped and paged; in a font that has
// the minus and times signs.
void paintTape(QPagedPaintDevice& device, const vendilo::TapeDocument& doc);

}  // namespace vendilo::ui
