// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "Errors.h"
#include "Handlers.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace lurvik {

ErrorBox::ErrorBox(QWidget* owner)
    : owner_(owner)
{
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &quitWatch_, [this] { quit_ = true; });
}

void ErrorBox::show(const std::exception& failure)
{
    const std::string text = withFullStop(failure.what());
    if (quit_) {
        writeToStandardError(text);
        return;
    }
    const QString message = QString::fromStdString(text);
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
        // Nobody answered it: the application quit (at a logout, say), and
        // no box may open after that.
        if (!box.clickedButton())
            quit_ = true;
        if (quit_) {
            // Once the program is quitting, no box opens again: what waited
            // goes to the standard error, and later failures straight there.
            for (const QString& waiting : std::as_const(waiting_))
                writeToStandardError(waiting.toStdString());
            return;
        }
        if (waiting_.isEmpty())
            return;
        shown_ = waiting_.takeFirst();
    }
}

} // namespace lurvik
