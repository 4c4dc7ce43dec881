// Writes the programs' icons for the desktop as PNG files in the hicolor layout:
// "orvelanda3" from the cells of the game's window icon, "orvelanda3-editor" from the editor's program picture.
// usage: desktop_icons DATA_FOLDER OUT_FOLDER

#include "base/path_resolver.h"
#include "base/pcx.h"
#include "editor/toolbar_icons.h"
#include "interface/style/widget_sheets.h"
#include "zdraw/api/types.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <optional>

namespace {

/// The cell's pixels with the clear index transparent; a null image when the sheet does not hold the cell.
QImage cut(const base::IndexedImage& sheet, const base::Rect& cell)
{
    if (cell.left < 0 || cell.top < 0 || cell.right > sheet.size.width || cell.bottom > sheet.size.height)
        return {};
    QImage icon(cell.width(), cell.height(), QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const std::uint8_t index =
                sheet.pixels[static_cast<std::size_t>((cell.top + y) * sheet.size.width + cell.left + x)];
            const base::Rgb colour = sheet.palette[index];
            icon.setPixel(x, y, index == zdraw::kTransparentIndex ? 0 : qRgb(colour.red, colour.green, colour.blue));
        }
    }
    return icon;
}

bool save(const QImage& icon, const QString& out, const QString& name)
{
    const QString folder = QStringLiteral("%1/%2x%3/apps").arg(out).arg(icon.width()).arg(icon.height());
    return QDir().mkpath(folder) && icon.save(folder + '/' + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: desktop_icons DATA_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // The editor's picture is painted on pixmaps, which want an application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);

    const base::PathResolver files(argv[1], argv[1]);
    const std::optional<base::Bytes> file = files.read(interface::kLargeWindowIconCells.file);
    const std::optional<base::IndexedImage> sheet = file ? base::decodePcx(*file) : std::nullopt;
    if (!sheet) {
        std::fprintf(stderr, "desktop_icons: cannot read the window icons in %s\n", argv[1]);
        return 1;
    }
    bool saved = true;
    for (const base::Rect& cell : {interface::kLargeWindowIconCells.first, interface::kSmallWindowIconCells.first})
        saved = save(cut(*sheet, cell), out, QStringLiteral("orvelanda3")) && saved;
    const QIcon editor = editor::icons::program();
    for (const int side : {16, 32, 64})
        saved = save(editor.pixmap(side, side).toImage(), out, QStringLiteral("orvelanda3-editor")) && saved;
    if (!saved)
        std::fprintf(stderr, "desktop_icons: cannot write the icons in %s\n", argv[2]);
    return saved ? 0 : 1;
}
