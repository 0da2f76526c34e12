/*
 * Writes a QImage as a single-frame GIF87a through giflib. toIndexed first turns the picture into
 * an 8-bit indexed image: exact when it has at most 256 colours, quantised otherwise. writeGif87a
 * then pads that palette to a power of two and writes the screen descriptor, the image descriptor
 * and the rows. On any failure it deletes the file, so no partial picture stays behind.
 */
#include "common/gifwriter.h"

#include <QFile>
#include <QHash>
#include <gif_lib.h>
#include <algorithm>
#include <vector>

namespace gif {

namespace {

// Exact palette when the picture has at most 256 colours (black-on-white text with its
// anti-aliasing greys does); otherwise the 256 most used colours, after rounding each
// channel to 5 bits, with every pixel mapped to its nearest palette colour. Smooth
// artwork keeps its flat areas clean this way, without dithering noise.
QImage toIndexed(const QImage &src)
{
    // In RGB32 every pixel is one 32-bit QRgb, so rows can be read as QRgb arrays whatever the
    // input format.
    const QImage rgb = src.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    bool fits = true;
    for (int y = 0; y < rgb.height() && fits; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Forcing the alpha byte to 0xff keys colours by RGB alone, so one colour never takes
            // two entries.
            const QRgb c = line[x] | 0xff000000u;
            if (!index.contains(c)) {
                // A 257th distinct colour ends the exact scan; the outer loop stops too because it
                // tests fits.
                if (table.size() == 256) {
                    fits = false;
                    break;
                }
                index.insert(c, int(table.size()));
                table.append(c);
            }
        }
    }
    // Each colour falls in the bucket of its 5-bit-per-channel value, and the bucket's palette
    // colour is the mean of its pixels.
    if (!fits) {
        struct Bucket { qint64 r = 0, g = 0, b = 0, n = 0; };
        std::vector<Bucket> buckets(32768);
        // The 15-bit key packs the top bits of each channel: (200, 100, 50) gives 25 << 10 | 12 <<
        // 5 | 6 = 25990, within the 32768 buckets.
        auto key = [](QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); };
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                Bucket &b = buckets[size_t(key(line[x]))];
                b.r += qRed(line[x]);
                b.g += qGreen(line[x]);
                b.b += qBlue(line[x]);
                ++b.n;
            }
        }
        std::vector<int> used;
        for (int i = 0; i < 32768; ++i)
            if (buckets[size_t(i)].n)
                used.push_back(i);
        // The most used buckets come first; the stable sort keeps equal counts in key order, so
        // every run yields the same palette.
        std::stable_sort(used.begin(), used.end(),
                         [&](int a, int b) { return buckets[size_t(a)].n > buckets[size_t(b)].n; });
        if (used.size() > 256)
            used.resize(256);
        table.clear();
        for (int i : used) {
            const Bucket &b = buckets[size_t(i)];
            // Only used buckets were kept, so n is never zero here.
            table.append(qRgb(int(b.r / b.n), int(b.g / b.n), int(b.b / b.n)));
        }
        index.clear();
        // Weighted squared distance, green counting most and red least; on a tie the lower index,
        // the more used bucket, wins.
        auto nearest = [&](QRgb c) {
            int best = 0;
            qint64 bestD = -1;
            for (int i = 0; i < table.size(); ++i) {
                const qint64 dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                             db = qBlue(c) - qBlue(table[i]);
                const qint64 d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                if (bestD < 0 || d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            return best;
        };
        QImage out(rgb.size(), QImage::Format_Indexed8);
        out.setColorTable(table);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            uchar *o = out.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = line[x] | 0xff000000u;
                // The hash, emptied above, caches each distinct colour's nearest index, so the
                // palette search runs once per colour, not once per pixel.
                auto it = index.constFind(c);
                if (it == index.constEnd())
                    it = index.insert(c, nearest(c));
                o[x] = uchar(*it);
            }
        }
        return out;
    }
    // Exact path: the scan entered every pixel colour in the index, so these lookups cannot miss.
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *o = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            o[x] = uchar(index.value(line[x] | 0xff000000u));
    }
    return out;
}

} // namespace

bool writeGif87a(const QImage &img, const QString &path, QString *error)
{
    // Every failure passes through here; even the null-image case removes whatever file already
    // sits at path.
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
    // The smallest power of two, at least 2, that holds the table: 5 colours give 8, one colour
    // gives 2.
    int mapSize = 2;
    while (mapSize < table.size())
        mapSize *= 2;
    // Padding slots are white; no pixel index points at them.
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{255, 255, 255});
    for (int i = 0; i < table.size(); ++i)
        colours[size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                          GifByteType(qBlue(table[i]))};

    int err = 0;
    const QByteArray name = QFile::encodeName(path);
    // False lets giflib overwrite an existing file instead of refusing it.
    GifFileType *gif = EGifOpenFileName(name.constData(), false, &err);
    if (!gif)
        return fail(QString::fromUtf8(GifErrorString(err)));
    EGifSetGifVersion(gif, false); // GIF87a: no extension blocks are written
    ColorMapObject *map = GifMakeMapObject(mapSize, colours.data());
    // Colour resolution 8, background index 0 and the padded global map; the single image covers
    // the screen, is not interlaced and has no local map.
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *src = indexed.constScanLine(y);
        // Exactly width bytes are copied, leaving out any padding at the end of the indexed scan
        // line.
        std::copy(src, src + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    // The error is read before closing because EGifCloseFile frees the GifFileType.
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
