#pragma once

#include "rules/cards.h"
#include "windows/drawing/scaled_picture.h"

#include <QIcon>
#include <QWidget>

#include <map>

namespace duomatch {

// The hidden window that holds every card picture; other windows copy from it and never change
// it. It is loaded at start-up and never shown.
class Pictures : public QWidget {
  public:
    Pictures();

    const ScaledPicture& CardSource(Card card) const;
    const ScaledPicture& CardBack() const { return back_; }
    const ScaledPicture& background() const { return background_; }
    // The icon of every window that has one, at every size it is drawn at.
    QIcon programIcon() const { return icon_; }

  private:
    std::map<Card, ScaledPicture> faces_;
    ScaledPicture back_;
    ScaledPicture background_;
    QIcon icon_;
};

} // namespace duomatch
