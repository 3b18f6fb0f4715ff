#pragma once

#include "windows/desktop/secondary_window.h"

namespace duomatch {

class Pictures;

// The game's title, credits and rules; opened modally from the board's Help menu.
class About : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit About(const Pictures& pictures);

  private:
    void addPictureColumns();
    void addTitles();
    void addParagraphs();
    void addButtons();

    const Pictures& pictures_;
};

// Opened modally from About, to which it returns.
class Disclaimer : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit Disclaimer(const Pictures& pictures);
};

} // namespace duomatch
