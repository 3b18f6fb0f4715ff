#include "windows/announcer.h"

#include <QAccessible>

namespace duomatch {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    setAccessibleName(message);
    // Screen readers speak a notification as it comes into view, so each message shows it
    // anew; with no screen reader listening there is no one to show it to.
    if (QAccessible::isActive()) {
        hide();
        show();
    }
    emit announced(message);
}

} // namespace duomatch
