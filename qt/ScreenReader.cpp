// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lurvik {

namespace {

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification)
    {
    }

    // Read when the screen reader asks, so a new text sends no event of its own.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Notification*>(object())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Notification::Notification(QWidget* parent)
    : QWidget(parent)
{
    useAccessibleInterface<Notification, NotificationAccessible>();
    hide();
}

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* window)
    : notification_(new Notification(window))
{
    notification_->setObjectName(QStringLiteral("PhaseAnnouncement"));
}

void ScreenReaderAnnouncer::announce(std::string_view text)
{
    if (!QAccessible::isActive())
        return;
    notification_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    sendAnnouncement(*notification_);
}

} // namespace lurvik
