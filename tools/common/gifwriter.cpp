#include "common/gifwriter.h"

#include "common/palette.h"

#include <QFile>
#include <QHash>
#include <gif_lib.h>
#include <vector>

namespace gif {

namespace {

// The picture's own colours as the palette; a picture with more than 256 (gradients,
// anti-aliased artwork) is first reduced by a median cut, without dithering, so flat
// areas stay flat and text edges stay clean.
QImage toIndexed(const QImage &src)
{
    const QImage rgb = palette::reduceColours(src, 256);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    QImage out(rgb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *o = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                it = index.insert(c, int(table.size()));
                table.append(c);
            }
            o[x] = uchar(*it);
        }
    }
    out.setColorTable(table);
    return out;
}

} // namespace

bool writeGif87a(const QImage &img, const QString &path, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        QFile::remove(path);
        return false;
    };
    if (img.isNull())
        return fail(QStringLiteral("empty picture"));
    const QImage indexed = toIndexed(img);
    const QList<QRgb> table = indexed.colorTable();
    int mapSize = 2;
    while (mapSize < table.size())
        mapSize *= 2;
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{255, 255, 255});
    for (int i = 0; i < table.size(); ++i)
        colours[size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                          GifByteType(qBlue(table[i]))};

    int err = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType *gif = EGifOpenFileName(name.constData(), false, &err);
    if (!gif)
        return fail(QString::fromUtf8(GifErrorString(err)));
    EGifSetGifVersion(gif, false); // GIF87a: no extension blocks are written
    ColorMapObject *map = GifMakeMapObject(mapSize, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *src = indexed.constScanLine(y);
        std::copy(src, src + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    const int lastError = gif->Error;
    if (EGifCloseFile(gif, &err) != GIF_OK)
        ok = false;
    if (!ok)
        return fail(QString::fromUtf8(GifErrorString(lastError ? lastError : err)));
    // giflib creates the file readable by its owner only; pictures are for everyone.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace gif
