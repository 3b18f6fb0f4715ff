#pragma once

#include <QImage>

namespace art {

// The program's icon at 32 x 32 pixels, 16 colours.
QImage drawIcon();

} // namespace art
