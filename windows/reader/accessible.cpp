#include "windows/reader/accessible.h"

#include "windows/reader/announcer.h"
#include "windows/views/card_box.h"
#include "windows/views/score.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace duomatch {

namespace {

// Every text but the name stays empty, so that nothing else (a tool tip, say) can ever tell a
// face-down card's picture.
class CardAccessible : public QAccessibleWidget {
  public:
    explicit CardAccessible(CardBox* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text text) const override {
        return text == QAccessible::Name ? card()->spokenName() : QString();
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    // The press waits for the event loop, as a click does: carried out at once it would keep
    // the screen reader waiting for its answer through a whole turn, or while a result window
    // is open.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            CardBox* box = card();
            const auto pressBox = [box] { box->press(); };
            QMetaObject::invokeMethod(box, pressBox, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

  private:
    CardBox* card() const { return static_cast<CardBox*>(widget()); }
};

// The labels of the score window: a player's name, or a score told with its player's name.
class ScoreWindowLabel : public QAccessibleWidget {
  public:
    ScoreWindowLabel(QLabel* label, const Score* score)
        : QAccessibleWidget(label, QAccessible::StaticText), score_(score) {}

    QString text(QAccessible::Text text) const override {
        if (text != QAccessible::Name) {
            return {};
        }
        const QString shown = static_cast<const QLabel*>(widget())->text();
        const int player = score_->playerOf(widget());
        return player == 0 ? shown : spokenScore(player, shown);
    }

  private:
    const Score* score_;
};

QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object) {
    if (auto* card = qobject_cast<CardBox*>(object)) {
        return new CardAccessible(card);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (const auto* score = qobject_cast<const Score*>(label->parentWidget())) {
            return new ScoreWindowLabel(label, score);
        }
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* light = qobject_cast<Light*>(object)) {
        return new QAccessibleWidget(light, QAccessible::StaticText);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(interfaceFor);
}

} // namespace duomatch
