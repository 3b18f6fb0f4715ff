#pragma once

#include <QWidget>

namespace duomatch {

// Tells a screen reader what just happened on the board: an announcement from Qt 6.8 on, and on
// older Qt a notification. It takes no room and draws nothing, so that only a screen reader ever
// learns of it.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);

  signals:
    void announced(const QString& message);
};

} // namespace duomatch
