#pragma once
// The tape laid out on pages: a PDF made in memory, or a printer's pages.

#include <QByteArray>
#include <QPageLayout>

#include "core/window/tape_document.h"

class QPagedPaintDevice;

namespace vendilo::ui {

// The PDF's bytes, its pages laid out as asked.
QByteArray tapePdf(const vendilo::TapeDocument& doc, const QPageLayout& layout);

// The title, the date, then each working as a paragraph, wrapped and paged; in a font that has
// the minus and times signs.
void paintTape(QPagedPaintDevice& device, const vendilo::TapeDocument& doc);

}  // namespace vendilo::ui
