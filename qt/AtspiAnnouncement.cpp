// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>

namespace lurvik {

// Orca speaks a notification that becomes showing, whatever has the focus.
// It drops name changes of anything unfocused, and the AT-SPI announcement
// signal came only with Orca 45.
void sendAnnouncement(Notification& notification)
{
    QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace lurvik
