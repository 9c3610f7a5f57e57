// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>
#include <QWidget>

namespace lurvik {

// UI Automation's notification event, which NVDA and Narrator speak for the
// program in front: Qt raises one for an announcement. A polite one is
// processed as "All": queued behind what is being said, never dropped for it.
void sendAnnouncement(Notification& notification)
{
    QAccessibleAnnouncementEvent announced(&notification, notification.text());
    QAccessible::updateAccessibility(&announced);
}

// Qt raises UI Automation's name change for combo boxes alone, so a Windows
// screen reader would not hear the focused button's new caption as Orca
// does. It hears it as an announcement from the button, queued like the
// phases': at START the caption, then the first phase.
void sendCaptionChange(QWidget& control)
{
    if (!QAccessible::isActive() || !control.hasFocus())
        return;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control)) {
        QAccessibleAnnouncementEvent renamed(&control, accessible->text(QAccessible::Name));
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace lurvik
