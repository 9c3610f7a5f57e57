// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lurvik {

// Leading blanks, an optional sign, decimal digits and nothing after them.
// Anything else, or a value outside 32 bits, throws lurvik::Error with
// "'<text>' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);

// Plain decimal: no padding, '-' in front of a negative value.
std::string toDecimal(std::int32_t value);

} // namespace lurvik
