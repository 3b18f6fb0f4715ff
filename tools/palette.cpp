#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace art {

namespace {

struct Entry {
    std::array<int, 3> rgb;
    long count;
};

struct Box {
    std::size_t begin;
    std::size_t end;
};

constexpr QRgb Clear = 0x00000000u;

// Indexed pictures have no partial transparency worth keeping: a pixel is either shown or not.
QRgb opaqueOrClear(QRgb colour) {
    return qAlpha(colour) < 128 ? Clear : colour | 0xff000000u;
}

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double distance(const Lab& x, const Lab& y) {
    const double dl = x.l - y.l;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

int longestAxis(const std::vector<Entry>& entries, const Box& box, int* range) {
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], entries[i].rgb[c]);
            high[c] = std::max(high[c], entries[i].rgb[c]);
        }
    }
    int axis = 0;
    for (int c = 1; c < 3; ++c) {
        if (high[c] - low[c] > high[axis] - low[axis]) {
            axis = c;
        }
    }
    *range = high[axis] - low[axis];
    return axis;
}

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
            const double score =
                std::sqrt(static_cast<double>(population(entries, boxes[i]))) * range;
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best == boxes.size()) {
            break;
        }
        const Box box = boxes[best];
        int range = 0;
        const int axis = longestAxis(entries, box, &range);
        std::stable_sort(
            entries.begin() + static_cast<long>(box.begin),
            entries.begin() + static_cast<long>(box.end),
            [axis](const Entry& x, const Entry& y) { return x.rgb[axis] < y.rgb[axis]; });
        const long half = population(entries, box) / 2;
        long seen = 0;
        std::size_t split = box.begin;
        while (split < box.end - 1 && seen + entries[split].count <= half) {
            seen += entries[split].count;
            ++split;
        }
        split = std::clamp(split, box.begin + 1, box.end - 1);
        boxes[best] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    return boxes;
}

std::array<int, 3> dominantOrMean(const std::vector<const Entry*>& members) {
    long total = 0;
    const Entry* dominant = nullptr;
    std::array<double, 3> sum{0, 0, 0};
    for (const Entry* entry : members) {
        total += entry->count;
        if (dominant == nullptr || entry->count > dominant->count) {
            dominant = entry;
        }
        for (int c = 0; c < 3; ++c) {
            sum[c] += static_cast<double>(entry->rgb[c]) * static_cast<double>(entry->count);
        }
    }
    // A flat area keeps its exact colour; only the antialiased fringe around it gets averaged.
    if (dominant != nullptr && dominant->count * 2 >= total) {
        return dominant->rgb;
    }
    std::array<int, 3> mean{};
    for (int c = 0; c < 3; ++c) {
        mean[c] = static_cast<int>(std::lround(sum[c] / static_cast<double>(total)));
    }
    return mean;
}

} // namespace

Lab toLab(QRgb colour) {
    const double r = linear(qRed(colour));
    const double g = linear(qGreen(colour));
    const double b = linear(qBlue(colour));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

QList<QRgb> buildPalette(const std::vector<QImage>& images, int maxColours) {
    std::map<QRgb, long> histogram;
    for (const QImage& image : images) {
        const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                ++histogram[opaqueOrClear(line[x])];
            }
        }
    }
    // Clear pixels get one palette entry of their own and take no part in choosing the rest.
    const bool hasClear = histogram.erase(Clear) > 0;
    if (hasClear) {
        --maxColours;
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [colour, count] : histogram) {
        entries.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    }
    if (static_cast<int>(entries.size()) <= maxColours) {
        QList<QRgb> exact;
        if (hasClear) {
            exact.append(Clear);
        }
        for (const auto& [colour, count] : histogram) {
            exact.append(colour);
        }
        return exact;
    }

    std::vector<std::array<int, 3>> centres;
    for (const Box& box : medianCut(entries, maxColours)) {
        std::vector<const Entry*> members;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            members.push_back(&entries[i]);
        }
        centres.push_back(dominantOrMean(members));
    }

    // A few rounds of k-means pull the median-cut colours to where the pixels really are.
    std::vector<Lab> entryLab;
    entryLab.reserve(entries.size());
    for (const Entry& entry : entries) {
        entryLab.push_back(toLab(qRgb(entry.rgb[0], entry.rgb[1], entry.rgb[2])));
    }
    for (int round = 0; round < 6; ++round) {
        std::vector<Lab> centreLab;
        centreLab.reserve(centres.size());
        for (const auto& centre : centres) {
            centreLab.push_back(toLab(qRgb(centre[0], centre[1], centre[2])));
        }
        std::vector<std::vector<const Entry*>> members(centres.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::size_t nearest = 0;
            double nearestDistance = std::numeric_limits<double>::max();
            for (std::size_t k = 0; k < centres.size(); ++k) {
                const double d = distance(entryLab[i], centreLab[k]);
                if (d < nearestDistance) {
                    nearestDistance = d;
                    nearest = k;
                }
            }
            members[nearest].push_back(&entries[i]);
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            if (!members[k].empty()) {
                centres[k] = dominantOrMean(members[k]);
            }
        }
    }

    std::vector<QRgb> sorted;
    sorted.reserve(static_cast<std::size_t>(maxColours) + 1);
    for (const auto& centre : centres) {
        sorted.push_back(qRgb(centre[0], centre[1], centre[2]));
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Colours merged by k-means leave slots free; fill them with further colours of the pictures
    // so the palette keeps the size asked for.
    for (std::size_t i = 0; static_cast<int>(sorted.size()) < maxColours && i < entries.size();
         ++i) {
        const QRgb colour = qRgb(entries[i].rgb[0], entries[i].rgb[1], entries[i].rgb[2]);
        if (!std::binary_search(sorted.begin(), sorted.end(), colour)) {
            sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), colour), colour);
        }
    }
    if (hasClear) {
        sorted.insert(sorted.begin(), Clear);
    }
    return {sorted.begin(), sorted.end()};
}

QImage toIndexed(const QImage& image, const QList<QRgb>& palette, double ditherAmount) {
    static constexpr std::array<int, 16> bayer{0, 8,  2, 10, 12, 4, 14, 6,
                                               3, 11, 1, 9,  15, 7, 13, 5};
    std::vector<Lab> paletteLab;
    for (const QRgb colour : palette) {
        paletteLab.push_back(toLab(colour));
    }
    const int clearIndex = static_cast<int>(palette.indexOf(Clear));
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    std::unordered_map<QRgb, uchar> nearestOf;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            QRgb colour = opaqueOrClear(line[x]);
            if (colour == Clear && clearIndex >= 0) {
                out[x] = static_cast<uchar>(clearIndex);
                continue;
            }
            if (ditherAmount > 0) {
                const double offset =
                    ((bayer[(y % 4) * 4 + x % 4] + 0.5) / 16.0 - 0.5) * ditherAmount;
                const auto shift = [offset](int c) {
                    return std::clamp(static_cast<int>(std::lround(c + offset)), 0, 255);
                };
                colour = qRgb(shift(qRed(colour)), shift(qGreen(colour)), shift(qBlue(colour)));
            }
            auto found = nearestOf.find(colour);
            if (found == nearestOf.end()) {
                const Lab lab = toLab(colour);
                std::size_t nearest = 0;
                double nearestDistance = std::numeric_limits<double>::max();
                for (std::size_t k = 0; k < paletteLab.size(); ++k) {
                    const double d = distance(lab, paletteLab[k]);
                    if (static_cast<int>(k) != clearIndex && d < nearestDistance) {
                        nearestDistance = d;
                        nearest = k;
                    }
                }
                found = nearestOf.emplace(colour, static_cast<uchar>(nearest)).first;
            }
            out[x] = found->second;
        }
    }
    return indexed;
}

} // namespace art
