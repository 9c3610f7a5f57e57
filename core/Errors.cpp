// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Errors.h"

namespace lurvik {

std::string withFullStop(std::string message)
{
    // Compared as unsigned so that the bytes of a UTF-8 letter sort after '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace lurvik
