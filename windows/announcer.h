#pragma once

#include <QWidget>

namespace duomatch {

// Tells a screen reader what just happened on the board: a notification that takes no room and
// draws nothing, so that only a screen reader ever learns of it.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);

  signals:
    void announced(const QString& message);
};

} // namespace duomatch
