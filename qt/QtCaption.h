// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"
#include "ScreenReader.h"

#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

#include <type_traits>

namespace lurvik {

// The sizes a label takes for the texts it has shown. Fitting a label to a
// new text lays the text out, which costs more than painting it, and the
// countdown shows the same few texts cycle after cycle. They hold for one
// font on one scale of screen: a window moved to a screen of another scale
// lays its texts out anew. Bounded, since the cycle count never repeats and
// a phase of length 0 counts down without end: phases of up to 256 seconds
// each keep all their texts.
class FittedSizes {
public:
    static constexpr qsizetype Capacity = 1024;

    QSize of(const QLabel& label)
    {
        const QString font = label.font().key();
        const qreal ratio = label.devicePixelRatioF();
        if (font != font_ || ratio != ratio_ || sizes_.size() >= Capacity) {
            sizes_.clear();
            font_ = font;
            ratio_ = ratio;
        }
        auto size = sizes_.constFind(label.text());
        if (size == sizes_.constEnd())
            size = sizes_.insert(label.text(), label.sizeHint());
        return *size;
    }

    qsizetype kept() const { return sizes_.size(); }

private:
    QString font_;
    qreal ratio_ = 0;
    QHash<QString, QSize> sizes_;
};

// The caption of a label or button. A label fits itself to its caption,
// as the window's labels are laid out to do. A screen reader hears it.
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
            widget_->resize(fittedSizes_.of(*widget_));
        sendCaptionChange(*widget_);
    }

    const FittedSizes& fittedSizes() const { return fittedSizes_; }

private:
    Widget* widget_;
    FittedSizes fittedSizes_;
};

} // namespace lurvik
