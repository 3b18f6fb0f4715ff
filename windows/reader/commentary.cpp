/*
 * Gathers what happens on the board as entries, each a kind with its items, and words them as one
 * message when take() is called. The reporting methods all go through add(), which lets a run of
 * one kind share an entry. take() picks the entries worth telling, sentence() words each by its
 * kind with the help of the free functions here, and the list is then emptied for the next
 * message.
 */
#include "windows/reader/commentary.h"

#include "windows/language/messages.h"

#include <algorithm>

namespace duomatch {

namespace {

// "A, B and C", in the words of the language's catalogue.
QString joinedList(QStringList items) {
    // Needs at least one item, as takeLast() must not be called on an empty list. From A, B, C it
    // holds back C, builds "A, B" and then joins the two into "A, B and C".
    QString list = items.takeLast();
    if (!items.isEmpty()) {
        QString start = items.takeFirst();
        for (const QString& item : items) {
            // Both places are filled in one call, so a percent sign and digit inside a name is not
            // taken for a place to fill.
            start = translated("Commentary", "%1, %2").arg(start, item);
        }
        list = translated("Commentary", "%1 and %2").arg(start, list);
    }
    return list;
}

// "Queen Ysolde" or "the pair of Queen Ysolde", for each picture among those removed together;
// the first begins the sentence.
QString removal(const QStringList& faces) {
    QStringList parts;
    QStringList seen;
    for (const QString& face : faces) {
        if (seen.contains(face)) {
            continue;
        }
        seen.append(face);
        // Exactly two of a face make a pair, named once: X, X, Y gives "The pair of X and Y
        // removed." Any other count gives the plain name, also once.
        if (faces.count(face) != 2) {
            parts.append(face);
        } else if (parts.isEmpty()) {
            parts.append(translated("Commentary", "The pair of %1").arg(face));
        } else {
            parts.append(translated("Commentary", "the pair of %1").arg(face));
        }
    }
    return translated("Commentary", "%1 removed.").arg(joinedList(parts));
}

// Each of the items as a sentence of its own.
QString sentences(const QStringList& items) {
    QStringList each;
    for (const QString& item : items) {
        each.append(translated("Commentary", "%1.").arg(item));
    }
    return each.join(QLatin1Char(' '));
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
    // Only the last entry is compared, so a different event in between starts a new sentence and
    // the order is kept.
    if (entries_.empty() || entries_.back().kind != kind) {
        entries_.push_back({kind, {}});
    }
    entries_.back().items.append(item);
}

QString Commentary::take() {
    const auto deal = std::find_if(entries_.begin(), entries_.end(),
                                   [](const Entry& entry) { return entry.kind == Kind::Dealt; });
    QStringList sentences;
    if (deal != entries_.end()) {
        // A new deal turns every card face down and sets the scores back, which it tells itself.
        sentences.append(sentence(*deal));
        // The turn is still told, since the deal's sentence does not say who plays.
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
        // Each dealt() added one empty item, so 36 calls in a row are told as 36 cards.
        return translatedPlural("Commentary", "New deal: %n card face down.",
                                "New deal: %n cards face down.",
                                static_cast<int>(entry.items.size()));
    case Kind::TurnedUp:
    case Kind::Scored:
    case Kind::TurnGiven:
        return sentences(entry.items);
    case Kind::TurnedBack:
        // One sentence covers the whole run, however many cards were turned back.
        return translated("Commentary", "No match: turned face down again.");
    case Kind::Removed:
        return removal(entry.items);
    case Kind::BoardEmptied:
        return translated("Commentary", "The board is empty.");
    }
    return {};
}

} // namespace duomatch
