#include "windows/reader/announcer.h"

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
    // With no screen reader listening there is no one to tell.
    if (QAccessible::isActive()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // A screen reader speaks an announcement whatever has the focus, and whether or not it
        // reads notifications as they come into view.
        QAccessibleAnnouncementEvent event(this, message);
        QAccessible::updateAccessibility(&event);
#else
        // Screen readers speak a notification as it comes into view, so each message shows
        // it anew.
        hide();
        show();
#endif
    }
    emit announced(message);
}

} // namespace duomatch
