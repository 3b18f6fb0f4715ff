/*
 * Gathers what happens on the board and words it as one message for a screen reader. Each event
 * method files its text through add(), which merges a run of one kind into a single entry. take()
 * then has sentence() word the entries, joins the results and empties the store, so each event is
 * told at most once.
 */
#include "windows/reader/commentary.h"

#include <algorithm>

namespace duomatch {

namespace {

// "Queen Ysolde" or "the pair of Queen Ysolde", for each picture among those removed together.
QString removal(const QStringList& faces) {
    // Needs at least one face, as takeLast() may not be called on an empty list; add() sees to
    // that by giving every entry an item. Two of Queen Ysolde and one of Pip the goblin give "The
    // pair of Queen Ysolde and Pip the goblin removed."
    QStringList parts;
    QStringList seen;
    for (const QString& face : faces) {
        if (seen.contains(face)) {
            continue;
        }
        seen.append(face);
        parts.append(faces.count(face) == 2 ? QStringLiteral("the pair of ") + face : face);
    }
    QString list = parts.takeLast();
    if (!parts.isEmpty()) {
        list = parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + list;
    }
    list[0] = list[0].toUpper();
    return list + QStringLiteral(" removed.");
}

} // namespace

void Commentary::dealt() {
    add(Kind::Dealt);
}

void Commentary::turnedUp(const QString& card) {
    add(Kind::TurnedUp, card);
}

void Commentary::turnedBack() {
    add(Kind::TurnedBack);
}

void Commentary::removed(const QString& face) {
    add(Kind::Removed, face);
}

void Commentary::boardEmptied() {
    add(Kind::BoardEmptied);
}

void Commentary::scored(const QString& score) {
    add(Kind::Scored, score);
}

void Commentary::turnGiven(const QString& turn) {
    add(Kind::TurnGiven, turn);
}

void Commentary::add(Kind kind, const QString& item) {
    // Only the latest entry can grow, which keeps the order of events. Even an empty item is
    // appended, because the number of items is what counts the cards dealt.
    if (entries_.empty() || entries_.back().kind != kind) {
        entries_.push_back({kind, {}});
    }
    entries_.back().items.append(item);
}

QString Commentary::take() {
    // A deal outweighs whatever else was gathered: with a removal, 34 dealt cards and a turn
    // waiting, only the deal and the turn are told. With nothing waiting the result is an empty
    // string, which Announcer::announce() passes over.
    const auto deal = std::find_if(entries_.begin(), entries_.end(),
                                   [](const Entry& entry) { return entry.kind == Kind::Dealt; });
    QStringList sentences;
    if (deal != entries_.end()) {
        // A new deal turns every card face down and sets the scores back, which it tells itself.
        sentences.append(sentence(*deal));
        for (const Entry& entry : entries_) {
            if (entry.kind == Kind::TurnGiven) {
                sentences.append(sentence(entry));
            }
        }
    } else {
        for (const Entry& entry : entries_) {
            sentences.append(sentence(entry));
        }
    }
    entries_.clear();
    return sentences.join(QLatin1Char(' '));
}

QString Commentary::sentence(const Entry& entry) {
    switch (entry.kind) {
    case Kind::Dealt:
        return QStringLiteral("New deal: %1 cards face down.").arg(entry.items.size());
    case Kind::TurnedUp:
    case Kind::Scored:
    case Kind::TurnGiven:
        return entry.items.join(QStringLiteral(". ")) + QLatin1Char('.');
    case Kind::TurnedBack:
        return QStringLiteral("No match: turned face down again.");
    case Kind::Removed:
        return removal(entry.items);
    case Kind::BoardEmptied:
        return QStringLiteral("The board is empty.");
    }
    return {};
}

} // namespace duomatch
