// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Announcer.h"

#include <QString>
#include <QWidget>

namespace lurvik {

// A hidden widget that screen readers know as a notification, named by the
// text it last announced.
class Notification final : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// Announces through the screen reader, if one is listening: nothing is made
// or sent otherwise. Each system's screen readers hear of it their own way
// (sendAnnouncement, in a file the build picks).
class ScreenReaderAnnouncer final : public Announcer {
public:
    // The notification is a child of the window.
    explicit ScreenReaderAnnouncer(QWidget* window);

    void announce(std::string_view text) override;

private:
    Notification* notification_;
};

void sendAnnouncement(Notification& notification);

// Tells the screen reader of a control's new caption where Qt's own event
// does not reach it; called once the caption is set.
void sendCaptionChange(QWidget& control);

} // namespace lurvik
