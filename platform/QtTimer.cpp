// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "QtTimer.h"

#include "Errors.h"
#include "ExceptionReport.h"
#include "HandlerInstant.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#ifdef __linux__
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>
#else
#include <QTimer>

#include <climits>
#endif

namespace lurvik {

// The running QtTimers and the one alarm that wakes them. It lives while any
// QtTimer does, so it never outlasts the application's event loop.
class TimerSchedule {
public:
    static TimerSchedule& attach();
    static void detach();

    void start(QtTimer* timer);
    void stop(QtTimer* timer);

private:
    TimerSchedule();
    ~TimerSchedule();
    QtTimer* next() const;
    void arm();
    void wake();
    // Throws lurvik::Error when the system has no timer to give.
    void ringAt(QtTimer::Clock::time_point when);
    void silence();

    static inline TimerSchedule* instance_ = nullptr;
    static inline int users_ = 0;

#ifdef __linux__
    // An absolute timerfd rings on time, once; a poll timeout, as under
    // QTimer, rounds up to a millisecond and may oversleep 0.1 % of the wait.
    int alarm_ = -1;
    std::unique_ptr<QSocketNotifier> rung_;
#else
    QTimer alarm_;
#endif
    std::vector<QtTimer*> running_;
    std::uint64_t starts_ = 0;
    std::optional<QtTimer::Clock::time_point> armedFor_;
};

TimerSchedule& TimerSchedule::attach()
{
    if (users_++ == 0)
        instance_ = new TimerSchedule;
    return *instance_;
}

void TimerSchedule::detach()
{
    if (--users_ == 0) {
        delete instance_;
        instance_ = nullptr;
    }
}

#ifdef __linux__
TimerSchedule::TimerSchedule()
    : alarm_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (alarm_ < 0)
        return;
    rung_ = std::make_unique<QSocketNotifier>(alarm_, QSocketNotifier::Read);
    QObject::connect(rung_.get(), &QSocketNotifier::activated, rung_.get(), [this] {
        std::uint64_t expirations = 0;
        if (read(alarm_, &expirations, sizeof expirations) == sizeof expirations)
            wake();
    });
}

TimerSchedule::~TimerSchedule()
{
    rung_.reset();
    if (alarm_ >= 0)
        close(alarm_);
}

void TimerSchedule::ringAt(QtTimer::Clock::time_point when)
{
    if (alarm_ < 0)
        throw Error("Not enough timers available");
    const auto sinceBoot = when.time_since_epoch();
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceBoot);
    itimerspec ring{};
    ring.it_value.tv_sec = static_cast<time_t>(wholeSeconds.count());
    ring.it_value.tv_nsec = static_cast<long>(std::chrono::nanoseconds(sinceBoot - wholeSeconds).count());
    // A zero time would disarm it; a moment in the past rings at once.
    if (ring.it_value.tv_sec == 0 && ring.it_value.tv_nsec == 0)
        ring.it_value.tv_nsec = 1;
    if (timerfd_settime(alarm_, TFD_TIMER_ABSTIME, &ring, nullptr) != 0)
        throw Error("Not enough timers available");
}

void TimerSchedule::silence()
{
    armedFor_.reset();
    if (alarm_ >= 0) {
        const itimerspec disarmed{};
        timerfd_settime(alarm_, 0, &disarmed, nullptr);
    }
}
#else
TimerSchedule::TimerSchedule()
{
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, &alarm_, [this] { wake(); });
}

TimerSchedule::~TimerSchedule() = default;

void TimerSchedule::ringAt(QtTimer::Clock::time_point when)
{
    // Rounded up so the alarm never rings before the due time; the due times
    // themselves are exact, so the rounding never adds up.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - QtTimer::Clock::now()).count();
    alarm_.start(static_cast<int>(std::clamp<decltype(wait)>(wait, 0, INT_MAX)));
    if (alarm_.timerId() <= 0)
        throw Error("Not enough timers available");
}

void TimerSchedule::silence()
{
    armedFor_.reset();
    alarm_.stop();
}
#endif

void TimerSchedule::start(QtTimer* timer)
{
    timer->due_ = HandlerInstant::now() + std::chrono::milliseconds(timer->interval_);
    timer->startOrder_ = starts_++;
    if (std::find(running_.begin(), running_.end(), timer) == running_.end())
        running_.push_back(timer);
    try {
        arm();
    } catch (const Error&) {
        stop(timer);
        throw;
    }
}

void TimerSchedule::stop(QtTimer* timer)
{
    running_.erase(std::remove(running_.begin(), running_.end(), timer), running_.end());
    if (running_.empty())
        silence();
}

QtTimer* TimerSchedule::next() const
{
    const auto earlier = [](const QtTimer* a, const QtTimer* b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->startOrder_ < b->startOrder_;
    };
    const auto found = std::min_element(running_.begin(), running_.end(), earlier);
    return found == running_.end() ? nullptr : *found;
}

void TimerSchedule::arm()
{
    const QtTimer* timer = next();
    if (!timer) {
        silence();
        return;
    }
    // A handler that hands a phase on re-arms for the moment already set.
    if (timer->due_ == armedFor_)
        return;
    ringAt(timer->due_);
    armedFor_ = timer->due_;
}

void TimerSchedule::wake()
{
    // Only ticks already due when the alarm rang: handlers slower than their
    // timers must not keep the event loop here.
    const auto rang = QtTimer::Clock::now();
    armedFor_.reset();
    while (QtTimer* timer = next()) {
        if (timer->due_ > rang)
            break;
        // A loop held up for longer than a period (a very slow handler, a
        // stopped process) gets one tick, not a burst: the missed ones are
        // dropped and the tick stands at the last grid point it passed.
        const auto period = std::chrono::milliseconds(timer->interval_);
        const auto instant = timer->due_ + period * ((rang - timer->due_) / period);
        timer->due_ = instant + period;
        // Armed before the handler runs, so ticks go on during a modal box.
        runReported([this] { arm(); });
        const HandlerInstant ticked(instant);
        timer->tick();
    }
    runReported([this] { arm(); });
}

#ifdef LURVIK_BENCH_SEAMS
namespace {
QtTimer::TickTrace tickTrace;
}

void QtTimer::setTickTrace(TickTrace trace)
{
    tickTrace = std::move(trace);
}
#endif

QtTimer::QtTimer(QObject* parent)
    : QObject(parent)
    , schedule_(TimerSchedule::attach())
{
}

QtTimer::~QtTimer()
{
    schedule_.stop(this);
    TimerSchedule::detach();
}

void QtTimer::setInterval(std::uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restartPeriod();
}

void QtTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    try {
        restartPeriod();
    } catch (const Error&) {
        enabled_ = false;
        throw;
    }
}

void QtTimer::setOnTimer(Handler handler)
{
    onTimer_ = std::move(handler);
    restartPeriod();
}

void QtTimer::restartPeriod()
{
    if (ticking())
        schedule_.start(this);
    else
        schedule_.stop(this);
}

void QtTimer::tick()
{
#ifdef LURVIK_BENCH_SEAMS
    if (tickTrace)
        tickTrace(*this, Clock::now());
#endif
    // The copy keeps the handler alive if it rebinds this timer.
    const Handler handler = onTimer_;
    runReported(handler);
}

} // namespace lurvik
