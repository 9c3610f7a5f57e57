// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace lurvik {

// A field whose text the program reads, such as a masked length field.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string currentText() const = 0;
};

// A label or button whose caption the program replaces as a whole.
class CaptionTarget {
public:
    virtual ~CaptionTarget() = default;
    virtual void setCaption(const std::string& caption) = 0;
};

} // namespace lurvik
