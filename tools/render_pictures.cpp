// Draws the window's pictures from their SVG at pixel ratio 1 and writes them as a C++ source of
// pixels: the table behind drawnAtBuild().
// Usage: render_pictures OUTPUT.cpp NAME=FILE.svg@SIZE...   (SIZE 0: a tile at the SVG's size)
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "ui/draw_picture.h"

int main(int argc, char* argv[]) {
    // At least one picture is required besides the output file, so the generated arrays are never
    // empty.
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_pictures OUTPUT.cpp NAME=FILE.svg@SIZE...\n");
        return 2;
    }
    // Build machines have no display; drawing needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform when this object is built, so the variable has to be set before it.
    QGuiApplication app(argc, argv);

    // Only ratio 1: the pixels of every ratio drawn here would be mapped into every start-up.
    constexpr int kRatio = 1;
    // Pixels and table rows are collected side by side; offset is the index in kPixels where the
    // next picture starts.
    QString pixels, table;
    qsizetype offset = 0;
    for (int i = 2; i < argc; ++i) {
        const QString entry = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const qsizetype at = entry.lastIndexOf(QLatin1Char('@'));
        if (equals < 0 || at < equals) {
            std::fprintf(stderr, "render_pictures: bad entry %s\n", argv[i]);
            return 2;
        }
        const QString name = entry.left(equals);
        const QString file = entry.mid(equals + 1, at - equals - 1);
        const int size = entry.mid(at + 1).toInt();
        const QImage image = size > 0 ? vendilo::ui::drawPicture(file, size, kRatio)
                                      : vendilo::ui::drawTile(file, kRatio);
        // The loop below reads each pixel as one 32-bit word, which holds only for a format of
        // that width.
        if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "render_pictures: cannot draw %s\n", qPrintable(file));
            return 1;
        }
        // After one 16 by 16 picture the next row points to kPixels + 256. Tiles keep 0 as their
        // size, while width and height give the real measure.
        table += QStringLiteral("    {\"%1\", %2, %3, %4, %5, kPixels + %6},\n")
                     .arg(name)
                     .arg(size)
                     .arg(kRatio)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(offset);
        for (int y = 0; y < image.height(); ++y) {
            // Going row by row keeps padding at a row's end out of the table, so offset can count
            // width times height.
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) pixels += QStringLiteral("%1u,").arg(line[x]);
            pixels += QLatin1Char('\n');
        }
        offset += qsizetype(image.width()) * image.height();
    }

    QFile out(QString::fromLocal8Bit(argv[1]));
    // The output is opened only after every picture was drawn, so a failed drawing leaves an
    // existing file untouched.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    // The pixels are written before the table because its rows point into them. The temporary
    // stream flushes at the end of this statement, while the file is still open.
    QTextStream(&out) << "// Written by tools/render_pictures at build time.\n"
                         "#include <cstdint>\n\n"
                         "#include \"ui/drawn_picture_table.h\"\n\n"
                         "namespace vendilo::ui {\nnamespace {\n"
                         "const std::uint32_t kPixels[] = {\n"
                      << pixels
                      << "};\n}  // namespace\n\nconst DrawnPicture kDrawnPictures[] = {\n"
                      << table << "};\nconst int kDrawnPictureCount = " << argc - 2
                      << ";\n\n}  // namespace vendilo::ui\n";
    return 0;
}
