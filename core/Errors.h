// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace lurvik {

// Every failure a handler can meet; the exception report shows its message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message as the error box shows it: a full stop is added when the last
// character sorts after '.', so "…value" gets one and "…done." does not.
std::string withFullStop(std::string message);

} // namespace lurvik
