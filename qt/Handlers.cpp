// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Handlers.h"

#include "Errors.h"

#include <cstdio>

namespace lurvik {

namespace {

ErrorSink errorSink;

} // namespace

HandlerInstant::HandlerInstant(std::optional<Clock::time_point> instant)
    : outer_(current_)
{
    current_ = instant;
}

HandlerInstant::~HandlerInstant()
{
    current_ = outer_;
}

HandlerInstant::Clock::time_point HandlerInstant::now()
{
    return current_ ? *current_ : present();
}

void setErrorSink(ErrorSink sink)
{
    errorSink = std::move(sink);
}

void reportFailure(const std::exception& failure)
{
    if (errorSink)
        errorSink(failure);
    else
        writeToStandardError(withFullStop(failure.what()));
}

void writeToStandardError(const std::string& message)
{
    std::fprintf(stderr, "lurvik: %s\n", message.c_str());
}

void runHandler(const std::function<void()>& handler, HandlerInstant::Clock::time_point instant)
{
    std::exception_ptr failure;
    {
        const HandlerInstant running(instant);
        try {
            handler();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    // Reported outside every instant: the error box runs an event loop of its
    // own, and what starts in there is neither this handler's nor that of a
    // handler this one ran inside.
    if (failure) {
        const HandlerInstant outside(std::nullopt);
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& caught) {
            reportFailure(caught);
        }
    }
}

void onClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [handler = std::move(handler)] { runHandler(handler, HandlerInstant::present()); });
}

} // namespace lurvik
