/*
 * Reduces full-colour pictures to a small common palette and redraws them with it. buildPalette
 * counts the colours of all pictures together, divides them by median cut, refines the resulting
 * centres with k-means and returns them in ascending order; toIndexed then finds the nearest entry
 * for each pixel. Both send pixels through opaqueOrClear first, so transparency is the single
 * colour Clear, which has an entry of its own and is kept out of every nearest-colour search.
 */
#include "tools/palette.h"

#include "tools/colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace art {

namespace {

// One distinct opaque colour, split into red, green and blue, with the number of pixels that have
// it in all pictures together.
struct Entry {
    std::array<int, 3> rgb;
    long count;
};

// A half-open range of the entries vector. The boxes never overlap and together cover the vector,
// so sorting within one leaves the others' contents alone.
struct Box {
    std::size_t begin;
    std::size_t end;
};

constexpr QRgb Clear = 0x00000000u;

// Indexed pictures have no partial transparency worth keeping: a pixel is either shown or not.
QRgb opaqueOrClear(QRgb colour) {
    // Alpha 127 becomes Clear and 128 fully opaque. Clear pixels also lose their red, green and
    // blue, so they all count as one colour.
    return qAlpha(colour) < 128 ? Clear : colour | 0xff000000u;
}

// The index of the candidate closest to the colour, leaving out the one at skip.
std::size_t nearestOf(const Lab& colour, const std::vector<Lab>& candidates, int skip = -1) {
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const double distance = squaredDistance(colour, candidates[k]);
        // The strict comparison lets the lowest index win a tie, and the default skip of -1
        // matches no index. With nothing to choose from, the result is 0.
        if (static_cast<int>(k) != skip && distance < nearestDistance) {
            nearestDistance = distance;
            nearest = k;
        }
    }
    return nearest;
}

// Returns the channel, 0 for red to 2 for blue, whose values spread widest in the box, and stores
// that spread in range. Reds from 10 to 50 and greens from 0 to 60, with less spread in blue, give
// axis 1 and range 60. On a tie the earlier channel wins. The box must hold at least one entry for
// the range to mean anything.
int longestAxis(const std::vector<Entry>& entries, const Box& box, int* range) {
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            low[channel] = std::min(low[channel], entries[i].rgb[channel]);
            high[channel] = std::max(high[channel], entries[i].rgb[channel]);
        }
    }
    int axis = 0;
    for (int channel = 1; channel < 3; ++channel) {
        if (high[channel] - low[channel] > high[axis] - low[axis]) {
            axis = channel;
        }
    }
    *range = high[axis] - low[axis];
    return axis;
}

// Counts pixels, not distinct colours.
long population(const std::vector<Entry>& entries, const Box& box) {
    long total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        total += entries[i].count;
    }
    return total;
}

// Median cut: the box whose pixels spread widest is split at its weighted median until there
// are enough boxes.
std::vector<Box> medianCut(std::vector<Entry>& entries, int maxColours) {
    std::vector<Box> boxes{{0, entries.size()}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        std::size_t best = boxes.size();
        double bestScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2) {
                continue;
            }
            int range = 0;
            longestAxis(entries, boxes[i], &range);
            // The square root damps the pixel count, so large areas of similar colour do not take
            // all the splits: 10000 pixels with a range of 20 score 2000, no more than 100 pixels
            // with a range of 200.
            const double score =
                std::sqrt(static_cast<double>(population(entries, boxes[i]))) * range;
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        // Each box is down to one colour, so fewer boxes than maxColours come back.
        if (best == boxes.size()) {
            break;
        }
        // This has to be a copy: boxes[best] is overwritten below before box.end is used for the
        // second half.
        const Box box = boxes[best];
        int range = 0;
        const int axis = longestAxis(entries, box, &range);
        // The split needs the entries in order along the axis. A stable sort keeps equal values in
        // their earlier order, so the same pictures give the same split.
        std::stable_sort(
            entries.begin() + static_cast<long>(box.begin),
            entries.begin() + static_cast<long>(box.end),
            [axis](const Entry& x, const Entry& y) { return x.rgb[axis] < y.rgb[axis]; });
        const long half = population(entries, box) / 2;
        long seen = 0;
        std::size_t split = box.begin;
        // Moves the split up while the colours below it hold at most half of the pixels. Counts of
        // 2, 2, 2, 2 have a half of 4 and split after the second colour.
        while (split < box.end - 1 && seen + entries[split].count <= half) {
            seen += entries[split].count;
            ++split;
        }
        // Keeps both halves non-empty. With counts of 5, 1, 1, 1 the first colour alone exceeds
        // the half of 4, so the walk stops at box.begin and the split is moved up by one.
        split = std::clamp(split, box.begin + 1, box.end - 1);
        boxes[best] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    return boxes;
}

// Picks the colour that stands for a group: its most frequent one if that covers at least half of
// the pixels, otherwise the mean weighted by pixel count. Counts of 6, 3, 3 keep the first colour,
// while 5, 4, 3 are averaged. The group must not be empty, as the mean divides by its pixel count.
std::array<int, 3> dominantOrMean(const std::vector<const Entry*>& members) {
    long total = 0;
    const Entry* dominant = nullptr;
    std::array<double, 3> sum{0, 0, 0};
    for (const Entry* entry : members) {
        total += entry->count;
        if (dominant == nullptr || entry->count > dominant->count) {
            dominant = entry;
        }
        for (int channel = 0; channel < 3; ++channel) {
            sum[channel] +=
                static_cast<double>(entry->rgb[channel]) * static_cast<double>(entry->count);
        }
    }
    // A flat area keeps its exact colour; only the antialiased fringe around it gets averaged.
    if (dominant != nullptr && dominant->count * 2 >= total) {
        return dominant->rgb;
    }
    std::array<int, 3> mean{};
    for (int channel = 0; channel < 3; ++channel) {
        mean[channel] = static_cast<int>(std::lround(sum[channel] / static_cast<double>(total)));
    }
    return mean;
}

// The map is ordered by colour, so the entries built from it start in the same order on every run.
std::map<QRgb, long> histogramOf(const std::vector<QImage>& images) {
    std::map<QRgb, long> histogram;
    for (const QImage& image : images) {
        // In this format each pixel is one QRgb without premultiplied alpha, which the cast of the
        // scan line relies on.
        const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                ++histogram[opaqueOrClear(line[x])];
            }
        }
    }
    return histogram;
}

QRgb rgbOf(const std::array<int, 3>& channels) {
    return qRgb(channels[0], channels[1], channels[2]);
}

// Leaves the entries reordered. The pointers to them hold because medianCut has done all its
// sorting before the loop body first runs.
std::vector<std::array<int, 3>> medianCutCentres(std::vector<Entry>& entries, int maxColours) {
    std::vector<std::array<int, 3>> centres;
    for (const Box& box : medianCut(entries, maxColours)) {
        std::vector<const Entry*> members;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            members.push_back(&entries[i]);
        }
        centres.push_back(dominantOrMean(members));
    }
    return centres;
}

// A few rounds of k-means pull the median-cut colours to where the pixels really are.
void pullToPixels(const std::vector<Entry>& entries, std::vector<std::array<int, 3>>& centres) {
    // The entries stay the same through all rounds, so they are converted once; the centres move
    // and are converted anew each round.
    std::vector<Lab> entryLab;
    entryLab.reserve(entries.size());
    for (const Entry& entry : entries) {
        entryLab.push_back(toLab(rgbOf(entry.rgb)));
    }
    for (int round = 0; round < 6; ++round) {
        std::vector<Lab> centreLab;
        centreLab.reserve(centres.size());
        for (const auto& centre : centres) {
            centreLab.push_back(toLab(rgbOf(centre)));
        }
        std::vector<std::vector<const Entry*>> members(centres.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Groups are formed by distance in L*a*b*, though their new centres are averaged in
            // RGB.
            members[nearestOf(entryLab[i], centreLab)].push_back(&entries[i]);
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            // A centre that no colour is closest to stays where it is. This happens when two
            // centres coincide, since the lower index then takes all the colours.
            if (!members[k].empty()) {
                centres[k] = dominantOrMean(members[k]);
            }
        }
    }
}

// The centres in ascending order, each once. Colours merged by k-means leave slots free; they
// are filled with further colours of the pictures so the palette keeps the size asked for.
std::vector<QRgb> sortedColours(const std::vector<std::array<int, 3>>& centres,
                                const std::vector<Entry>& entries, int maxColours) {
    std::vector<QRgb> sorted;
    sorted.reserve(static_cast<std::size_t>(maxColours) + 1);
    for (const auto& centre : centres) {
        sorted.push_back(rgbOf(centre));
    }
    std::sort(sorted.begin(), sorted.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (std::size_t i = 0; static_cast<int>(sorted.size()) < maxColours && i < entries.size();
         ++i) {
        const QRgb colour = rgbOf(entries[i].rgb);
        if (!std::binary_search(sorted.begin(), sorted.end(), colour)) {
            // Inserting at the lower bound keeps the vector sorted, which the next binary_search
            // depends on.
            sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), colour), colour);
        }
    }
    return sorted;
}

} // namespace

QList<QRgb> buildPalette(const std::vector<QImage>& images, int maxColours) {
    std::map<QRgb, long> histogram = histogramOf(images);
    // Clear pixels get one palette entry of their own and take no part in choosing the rest.
    const bool hasClear = histogram.erase(Clear) > 0;
    // If 16 colours are asked for and some pixel is clear, 15 are left for the opaque ones.
    if (hasClear) {
        --maxColours;
    }
    QList<QRgb> palette;
    if (hasClear) {
        palette.append(Clear);
    }
    // With few enough colours each is kept exactly, and the palette may be shorter than
    // maxColours.
    if (static_cast<int>(histogram.size()) <= maxColours) {
        for (const auto& [colour, count] : histogram) {
            palette.append(colour);
        }
        return palette;
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [colour, count] : histogram) {
        entries.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    }
    std::vector<std::array<int, 3>> centres = medianCutCentres(entries, maxColours);
    pullToPixels(entries, centres);
    for (const QRgb colour : sortedColours(centres, entries, maxColours)) {
        palette.append(colour);
    }
    return palette;
}

// Indices are stored as uchar, so the palette may have at most 256 entries.
QImage toIndexed(const QImage& image, const QList<QRgb>& palette, double ditherAmount) {
    static constexpr std::array<int, 16> bayer{0, 8,  2, 10, 12, 4, 14, 6,
                                               3, 11, 1, 9,  15, 7, 13, 5};
    std::vector<Lab> paletteLab;
    for (const QRgb colour : palette) {
        paletteLab.push_back(toLab(colour));
    }
    // This is -1 if the palette has no clear entry; clear pixels are then matched as if they were
    // black.
    const int clearIndex = static_cast<int>(palette.indexOf(Clear));
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Remembers the entry chosen for each colour, taken after dithering, so the palette is
    // searched once per distinct colour.
    std::unordered_map<QRgb, uchar> indexOf;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            QRgb colour = opaqueOrClear(line[x]);
            // Clear pixels are settled before the dither, whose qRgb call would make them opaque.
            if (colour == Clear && clearIndex >= 0) {
                out[x] = static_cast<uchar>(clearIndex);
                continue;
            }
            if (ditherAmount > 0) {
                // The pixel's place in a repeating 4 x 4 tile picks the offset, centred on zero: a
                // ditherAmount of 8 gives offsets from -3.75 to 3.75. All three channels share it.
                const double offset =
                    ((bayer[(y % 4) * 4 + x % 4] + 0.5) / 16.0 - 0.5) * ditherAmount;
                const auto shift = [offset](int level) {
                    return std::clamp(static_cast<int>(std::lround(level + offset)), 0, 255);
                };
                colour = qRgb(shift(qRed(colour)), shift(qGreen(colour)), shift(qBlue(colour)));
            }
            auto found = indexOf.find(colour);
            if (found == indexOf.end()) {
                // toLab ignores alpha, so Clear looks like black here; leaving it out keeps dark
                // opaque pixels from turning transparent.
                const std::size_t nearest = nearestOf(toLab(colour), paletteLab, clearIndex);
                found = indexOf.emplace(colour, static_cast<uchar>(nearest)).first;
            }
            out[x] = found->second;
        }
    }
    return indexed;
}

} // namespace art
