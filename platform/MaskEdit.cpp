// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MaskEdit.h"

namespace lurvik {

MaskEdit::MaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void MaskEdit::setEditMask(const QString& mask)
{
    editMask_ = mask;
    const QStringList fields = mask.split(u';');
    const QString positions = fields.value(0);
    blank_ = fields.value(2).isEmpty() ? QChar(u'_') : fields.value(2).front();

    QString qtMask;
    for (const QChar c : positions) {
        if (c == u'!')
            continue;
        if (c == u'9')
            qtMask += u'0';
        else if (c == u'0')
            qtMask += u'9';
        else
            qtMask += QString(u'\\') + c;
    }
    setInputMask(qtMask + u';' + blank_);
}

QString MaskEdit::maskedText() const
{
    QString text = displayText();
    text.replace(blank_, u' ');
    return text;
}

void MaskEdit::setMaskedText(const QString& text)
{
    // Qt reads a blank as "skip to the next position that takes it", not as
    // an empty position; the blank character keeps the positions.
    QString shown = text;
    shown.replace(u' ', blank_);
    setText(shown);
}

} // namespace lurvik
