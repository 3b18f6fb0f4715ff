#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace duomatch {

// What a player who can see the board watches happen on it, put into words for a screen reader:
// cards dealt, turned up, turned back and taken away, scores and turns. It gathers what happens
// until the game stops to show it, and then gives it as one message, in the order it happened.
class Commentary {
  public:
    void dealt();
    // The card's spoken name, with its place and its picture.
    void turnedUp(const QString& card);
    void turnedBack();
    // The picture's name.
    void removed(const QString& face);
    void boardEmptied();
    void scored(const QString& score);
    void turnGiven(const QString& turn);

    // All that happened since the last message, and a fresh start.
    QString take();

  private:
    enum class Kind { Dealt, TurnedUp, TurnedBack, Removed, BoardEmptied, Scored, TurnGiven };

    struct Entry {
        Kind kind;
        QStringList items;
    };

    // Consecutive entries of one kind make one sentence.
    void add(Kind kind, const QString& item = QString());
    static QString sentence(const Entry& entry);

    std::vector<Entry> entries_;
};

} // namespace duomatch
