// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "MaskedField.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace lurvik {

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
    // Qt's digit positions take any Unicode digit ("٣", "꧕"), which the
    // length conversion cannot read; only 0-9 may go in.
    const QString allowed = QRegularExpression::escape(QString(blank_) + u' ' + literals_);
    setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9"_s + allowed + u"]*"_s), this));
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
        if ((c < u'0' || c > u'9') && !literals_.contains(c))
            c = blank_;
    }
    setText(shown);
}

} // namespace lurvik
