// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"

#include <QLabel>
#include <QString>

#include <type_traits>

namespace lurvik {

// The caption of a label or button. A label fits itself to its caption,
// as the window's labels are laid out to do.
template <class Widget>
class QtCaption final : public CaptionTarget {
public:
    explicit QtCaption(Widget* widget)
        : widget_(widget)
    {
    }

    void setCaption(const std::string& caption) override
    {
        widget_->setText(QString::fromStdString(caption));
        if constexpr (std::is_base_of_v<QLabel, Widget>)
            widget_->adjustSize();
    }

private:
    Widget* widget_;
};

} // namespace lurvik
