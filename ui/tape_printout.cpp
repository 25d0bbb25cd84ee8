/*
 * Lays the tape out in a QTextDocument for a paged device, and writes it to a file as plain text
 * or PDF. Both formats go through one QSaveFile, so an old file stays untouched until commit().
 * The PDF is painted by the same paintTape that serves other paged devices.
 */
#include "ui/tape_printout.h"

#include <QFont>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/qt_text.h"

namespace vendilo::ui {

namespace {

// DejaVu Sans has U+2212 and U+00D7, and Cyrillic and the Baltic letters besides.
QFont printFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    return font;
}

void fill(QTextDocument& text, const TapeDocument& doc) {
    text.setDefaultFont(printFont());
    QTextCursor cursor(&text);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(13);
    cursor.insertText(qs(doc.title), title);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(4);
    // The empty character format ends the title's bold 13 points, which the date would otherwise
    // take on.
    cursor.insertBlock(spaced, QTextCharFormat());
    cursor.insertText(qs(doc.date));
    for (const std::string& line : doc.lines) {
        cursor.insertBlock(spaced);
        cursor.insertText(qs(line));
    }
}

}  // namespace

void paintTape(QPagedPaintDevice& device, const TapeDocument& doc) {
    QTextDocument text;
    fill(text, doc);
    text.print(&device);  // wraps and pages it, with page numbers
}

QString writeTapeFile(const QString& path, TapeFormat format, const TapeDocument& doc) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (format == TapeFormat::Text) {
        const std::string text = TapeFileText(doc);
        if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
            return file.errorString();
    } else {
        QPdfWriter pdf(&file);
        pdf.setTitle(qs(doc.title));
        pdf.setCreator(QStringLiteral("Vendilo"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(), QPageLayout::Millimeter);  // the text keeps its own
        paintTape(pdf, doc);
    }
    // The PDF branch checks no writes itself; a write error there surfaces here, because commit()
    // then refuses to replace the file.
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace vendilo::ui
