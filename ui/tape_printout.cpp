#include "ui/tape_printout.h"

#include <QBuffer>
#include <QFont>
#include <QPdfWriter>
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

QByteArray tapePdf(const TapeDocument& doc, const QPageLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(qs(doc.title));
        pdf.setCreator(QStringLiteral("Vendilo"));
        pdf.setPageLayout(layout);  // no margins of its own: the text keeps its own
        paintTape(pdf, doc);
    }
    return buffer.data();
}

}  // namespace vendilo::ui
