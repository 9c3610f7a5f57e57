// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>

namespace lurvik {

// UI Automation's notification event, which NVDA and Narrator speak for the
// program in front. Before Qt 6.8, Qt raises it for a value change whose value
// is a text; from 6.8 on, for an announcement.
void sendAnnouncement(Notification& notification)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(&notification, notification.text());
#else
    QAccessibleValueChangeEvent announced(&notification, notification.text());
#endif
    QAccessible::updateAccessibility(&announced);
}

} // namespace lurvik
