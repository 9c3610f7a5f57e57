// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace lurvik {

// Tells someone who follows the program without looking at it, through a
// screen reader, that something has happened: nothing visible changes and
// the keyboard focus stays where it is.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(std::string_view text) = 0;
};

} // namespace lurvik
