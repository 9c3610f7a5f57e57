// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "FirstPaint.h"

#include "ProcessUsage.h"

#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The steady clock is the system's on the platforms measured, so a parent process can subtract its
// own start moment from these readings.
long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Filters two objects, since Qt sends Expose to the QWindow and Paint to the widget. The watched
// window owns it as a child.
class Watch final : public QObject {
public:
    explicit Watch(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
        // Asking for the id creates the native window; until then windowHandle() is null for a
        // top-level widget not yet shown.
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Expose also arrives when a window gets hidden, hence isExposed(); a nonzero mapped_
        // keeps the first moment.
        if (object == window_.windowHandle() && event->type() == QEvent::Expose && mapped_ == 0
            && window_.windowHandle()->isExposed())
            mapped_ = nowNs();
        if (object == &window_ && event->type() == QEvent::Paint) {
            const long long painted = nowNs();
            // Should the paint come before any expose, its moment stands for both.
            std::printf("%lld %lld %ld\n", mapped_ != 0 ? mapped_ : painted, painted, processUsage().peakResidentKiB);
            std::fflush(stdout);
            // _Exit runs no destructors and flushes no streams, so the line above must flush
            // first.
            std::_Exit(0);
        }
        return false;
    }

private:
    QWidget& window_;
    long long mapped_ = 0;
};

} // namespace

void reportFirstPaint(QWidget& window)
{
    new Watch(window);
}
