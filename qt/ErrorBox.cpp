// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace lurvik {

ErrorBox::ErrorBox(QWidget* owner)
    : owner_(owner)
{
}

void ErrorBox::show(const std::exception& failure)
{
    const QString message = QString::fromStdString(withFullStop(failure.what()));
    if (showing_) {
        if (message != shown_ && !waiting_.contains(message))
            waiting_.append(message);
        return;
    }
    showing_ = true;
    const auto closed = qScopeGuard([this] { showing_ = false; });
    shown_ = message;
    while (true) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), shown_, QMessageBox::Ok, owner_);
        // The message quotes what the user typed; it must not be read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        if (waiting_.isEmpty())
            return;
        shown_ = waiting_.takeFirst();
    }
}

} // namespace lurvik
