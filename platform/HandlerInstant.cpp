// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "HandlerInstant.h"

namespace lurvik {

HandlerInstant::HandlerInstant(Clock::time_point instant)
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
    return current_ ? *current_ : Clock::now();
}

} // namespace lurvik
