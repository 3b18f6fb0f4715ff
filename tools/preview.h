#pragma once

#include <QImage>

#include <vector>

namespace art {

struct Pictures {
    std::vector<QImage> faces;
    QImage firstWild;
    QImage secondWild;
    QImage back;
    QImage background;
    // From the smallest size to the largest.
    std::vector<QImage> icons;
};

// The board as the window shows it with every card face up, for the developer guide.
QImage boardPreview(const Pictures& pictures);

// Every picture enlarged side by side, for checking the art by eye.
QImage contactSheet(const Pictures& pictures);

} // namespace art
