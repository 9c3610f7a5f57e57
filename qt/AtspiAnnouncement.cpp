// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>

namespace lurvik {

// From Qt 6.8 on, an announcement: AT-SPI's announcement signal, which Orca
// speaks from 45 on. Before that, a notification that becomes showing, which
// every Orca speaks whatever has the focus. Its new name goes first: Orca 48
// speaks the name it has cached, and a build against an older Qt may well run
// on a newer one. Orca 43 drops name changes of anything unfocused.
void sendAnnouncement(Notification& notification)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(&notification, notification.text());
    QAccessible::updateAccessibility(&announced);
#else
    QAccessibleEvent renamed(&notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

// Qt's own name change reaches AT-SPI for every control.
void sendCaptionChange(QWidget&)
{
}

} // namespace lurvik
