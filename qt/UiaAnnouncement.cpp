// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>
#include <QWidget>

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

// Before Qt 6.8, Qt raises UI Automation's name change for combo boxes alone,
// so a Windows screen reader would not hear the focused button's new caption
// as Orca does. It hears it as a notification from the control, which Qt
// raises for a value change whose value is a text. From 6.8 on, Qt raises the
// focused control's name change itself.
void sendCaptionChange([[maybe_unused]] QWidget& control)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive() || !control.hasFocus())
        return;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control)) {
        QAccessibleValueChangeEvent renamed(&control, accessible->text(QAccessible::Name));
        QAccessible::updateAccessibility(&renamed);
    }
#endif
}

} // namespace lurvik
