// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include "Controls.h"

#include <QLineEdit>

namespace lurvik {

// A line edit with fixed positions, typed over in place.
//
// The mask is written as "!999;1;_": '9' is an optional digit, '0' a
// required one, '!' asks for what the field does anyway (empty positions in
// front stay as leading blanks) and any other character stands for itself;
// after the first ';' comes whether literals are kept (they always are here),
// after the second the character shown in an empty position. Qt's own mask letters are
// the other way round and its text() drops empty positions, so the text is
// taken from what is shown: one character per position, a blank where empty.
class MaskedField final : public QLineEdit, public TextSource {
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
    Q_PROPERTY(QString maskedText READ maskedText WRITE setMaskedText)

public:
    explicit MaskedField(QWidget* parent = nullptr);

    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask);

    // The text with a blank for each empty position, as in " 10".
    QString maskedText() const;
    void setMaskedText(const QString& text);

    std::string currentText() const override { return maskedText().toStdString(); }

private:
    QString editMask_;
    QString literals_;
    QChar blank_ = u'_';
};

} // namespace lurvik
