// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MaskedField.h"

#include <QValidator>

#include <utility>

namespace lurvik {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Qt's digit positions take any Unicode digit ("٣", "꧕"), which the length
// conversion cannot read; this lets in only 0-9 and the mask's own characters.
class OnlyAsciiDigits final : public QValidator {
public:
    OnlyAsciiDigits(QString others, QObject* parent)
        : QValidator(parent)
        , others_(std::move(others))
    {
    }

    State validate(QString& input, int& /*position*/) const override
    {
        for (const QChar c : input) {
            if (!isAsciiDigit(c) && !others_.contains(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    QString others_;
};

} // namespace

MaskedField::MaskedField(QWidget* parent)
    : QLineEdit(parent)
{
}

void MaskedField::setEditMask(const QString& mask)
{
    editMask_ = mask;
    const QStringList fields = mask.split(u';');
    const QString positions = fields.value(0);
    blank_ = fields.value(2).isEmpty() ? QChar(u'_') : fields.value(2).front();

    QString qtMask;
    literals_.clear();
    for (const QChar c : positions) {
        if (c == u'!')
            continue;
        if (c == u'9') {
            qtMask += u'0';
        } else if (c == u'0') {
            qtMask += u'9';
        } else {
            qtMask += QString(u'\\') + c;
            literals_ += c;
        }
    }
    setInputMask(qtMask + u';' + blank_);
    setValidator(new OnlyAsciiDigits(QString(blank_) + u' ' + literals_, this));
}

QString MaskedField::maskedText() const
{
    QString text = displayText();
    text.replace(blank_, u' ');
    return text;
}

void MaskedField::setMaskedText(const QString& text)
{
    // Qt reads a blank as "skip to the next position that takes it", not as
    // an empty position; the blank character keeps the positions. Anything
    // else the field cannot hold is left empty too: handed to Qt, it would
    // mark the text invalid, and Qt stops refusing edits to an invalid text.
    QString shown = text;
    for (QChar& c : shown) {
        if (!isAsciiDigit(c) && !literals_.contains(c))
            c = blank_;
    }
    setText(shown);
}

} // namespace lurvik
