// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Conversions.h"

#include "Errors.h"

#include <limits>

namespace lurvik {

// Converts between text and signed 32-bit integers, turning malformed and out-of-range input alike
// into the same error.
std::int32_t parseInteger(std::string_view text)
{
    // Quotes text rather than rest, so the message keeps the blanks and sign already skipped.
    const auto fail = [text] {
        std::string message = "'";
        message.append(text).append("' is not a valid integer value");
        return Error(message);
    };

    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        throw fail();

    // Accumulated in 64 bits so that -2147483648 fits before the sign is applied.
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (const char c : rest) {
        if (c < '0' || c > '9')
            throw fail();
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so a long run of digits is rejected before magnitude can
        // overflow 64 bits.
        if (magnitude > limit)
            throw fail();
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 passes the loop because -2147483648 is valid; without the minus it is rejected
    // here.
    if (value > std::numeric_limits<std::int32_t>::max())
        throw fail();
    return static_cast<std::int32_t>(value);
}

std::string toDecimal(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace lurvik
