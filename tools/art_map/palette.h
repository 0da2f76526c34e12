/*
 * Counts every distinct colour of the picture, with its alpha byte forced opaque, then splits that
 * colour set into boxes until there are maxColours boxes or none can be split. Each round picks
 * the box whose widest channel range times the square root of its pixel count is largest. It sorts
 * that box's colours along that channel and cuts where about half its pixels fall on each side.
 * All boxes share one entries vector and hold index ranges into it, so sorting one box reorders
 * only its own span. Each colour then maps to its box's mean, and every pixel is rewritten through
 * that map.
 */
#pragma once
// Median-cut colour reduction: the builders draw with anti-aliasing and gradients, and a
// GIF holds at most 256 colours. Returns the picture with at most maxColours colours,
// each the weighted mean of the colours it stands for (no dithering, so flat areas stay
// flat and text edges stay clean).
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace palette {

// An empty picture, or one with no more than maxColours distinct colours, comes back only
// converted to RGB32. A maxColours of 0 or 1 leaves a single box, so every pixel becomes the
// picture's mean colour.
inline QImage reduceColours(const QImage &src, int maxColours = 256)
{
    QImage img = src.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // The alpha byte is forced to 0xff so these keys match the lookup in the last loop, which
    // applies the same mask.
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    if (counts.size() <= maxColours)
        return img;

    struct Entry {
        QRgb colour;
        int count;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entries.push_back({it.key(), it.value()});

    struct Box {
        size_t begin, end; // range in entries
    };
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Gives the widest channel's range times the square root of the box's pixel count, and reports
    // that channel through widest when asked. A box whose red runs from 40 to 80 over 100 pixels
    // scores 40 × 10 = 400; on a tie the lower channel wins.
    auto spread = [&](const Box &b, int *widest) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        long long weight = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                lo[ch] = std::min(lo[ch], channel(entries[i].colour, ch));
                hi[ch] = std::max(hi[ch], channel(entries[i].colour, ch));
            }
            weight += entries[i].count;
        }
        int best = 0;
        for (int ch = 1; ch < 3; ++ch)
            if (hi[ch] - lo[ch] > hi[best] - lo[best])
                best = ch;
        if (widest)
            *widest = best;
        return double(hi[best] - lo[best]) * std::sqrt(double(weight));
    };

    std::vector<Box> boxes{{0, entries.size()}};
    while (int(boxes.size()) < maxColours) {
        int pick = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A box with one colour cannot be split; boxes with equal scores keep the earlier one,
            // since only a strictly larger score replaces it.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            const double s = spread(boxes[i], nullptr);
            if (s > bestScore) {
                bestScore = s;
                pick = int(i);
            }
        }
        if (pick < 0)
            break;
        Box b = boxes[size_t(pick)];
        int ch = 0;
        spread(b, &ch);
        std::sort(entries.begin() + long(b.begin), entries.begin() + long(b.end),
                  [&](const Entry &a, const Entry &c) { return channel(a.colour, ch) < channel(c.colour, ch); });
        long long total = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            total += entries[i].count;
        long long acc = 0;
        size_t cut = b.begin + 1;
        // Stopping at end - 1 keeps at least one entry in the upper half. Counts 5, 3, 2, 10
        // (total 20) reach 10 after three entries, so 10 × 2 >= 20 cuts after the third entry,
        // leaving 10 pixels on each side.
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            acc += entries[i].count;
            cut = i + 1;
            if (acc * 2 >= total)
                break;
        }
        boxes[size_t(pick)] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }

    QHash<QRgb, QRgb> mapTo;
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0, w = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            r += qRed(entries[i].colour) * double(entries[i].count);
            g += qGreen(entries[i].colour) * double(entries[i].count);
            bl += qBlue(entries[i].colour) * double(entries[i].count);
            w += entries[i].count;
        }
        // w is at least 1 because each box holds at least one counted colour; adding 0.5 before
        // truncating rounds halves up.
        const QRgb mean = qRgb(int(r / w + 0.5), int(g / w + 0.5), int(bl / w + 0.5));
        for (size_t i = b.begin; i < b.end; ++i)
            mapTo.insert(entries[i].colour, mean);
    }
    // Every pixel's masked colour was counted above, so each lookup finds its box's mean.
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = mapTo.value(line[x] | 0xff000000u);
    }
    return img;
}

} // namespace palette
