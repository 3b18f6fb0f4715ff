#pragma once

#include "rules/cards.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <map>

namespace duomatch {

// The hidden window that holds every card picture; other windows copy from it and never change
// it. It is loaded at start-up and never shown.
class Pictures : public QWidget {
  public:
    Pictures();

    const QImage& CardSource(Card card) const;
    const QImage& CardBack() const { return back_; }
    const QImage& background() const { return background_; }
    // The icon of every window that has one.
    QIcon programIcon() const;

  private:
    std::map<Card, QImage> faces_;
    QImage back_;
    QImage background_;
    QImage icon_;
};

} // namespace duomatch
