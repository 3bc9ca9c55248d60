// SPDX-License-Identifier: MIT
// Build-time tool: writes the window icon's pixels as C++ arrays (desktop/windowiconpixels.h),
// so that the program shows its icon without decoding a PNG, whose decoder it would otherwise
// page in at start.
//   iconpixels OUTPUT.cpp PNG...   one square PNG per size of the icon
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

// The array NAME of image's pixels as QImage::Format_ARGB32_Premultiplied words, the form a
// pixmap keeps them in.
QByteArray pixelArray(const QByteArray &name, const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray code = "const quint32 " + name + "[] = {";
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            code += x % 8 == 0 ? "\n    0x" : " 0x";
            code += QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
    }
    return code + "\n};\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: iconpixels OUTPUT.cpp PNG...\n", stderr);
        return 2;
    }
    QByteArray arrays;
    QByteArray sizes;
    for (int i = 2; i < argc; ++i) {
        const QImage image(QString::fromLocal8Bit(argv[i]), "png");
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "iconpixels: %s is no square PNG\n", argv[i]);
            return 1;
        }
        const QByteArray size = QByteArray::number(image.width());
        arrays += "// " + QByteArray(argv[i]) + '\n' + pixelArray("pixels" + size, image) + '\n';
        sizes += "    {" + size + ", pixels" + size + "},\n";
    }
    const QByteArray code = "// Written by iconpixels from the window icon's PNGs: do not edit.\n"
                            "#include \"desktop/windowiconpixels.h\"\n\n"
                            "namespace pelisato {\nnamespace {\n\n" +
                            arrays + "const WindowIconPixels sizes[] = {\n" + sizes +
                            "};\n\n} // namespace\n\n"
                            "std::span<const WindowIconPixels> windowIconPixels()\n{\n"
                            "    return sizes;\n}\n\n} // namespace pelisato\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(code) != code.size() || !out.flush()) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
