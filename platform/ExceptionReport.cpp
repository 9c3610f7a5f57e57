// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ExceptionReport.h"

#include "Errors.h"
#include "HandlerInstant.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace lurvik {

void reportException(const std::exception& failure)
{
    // One box at a time. A timer that keeps failing behind an open box would
    // otherwise open a box each period, each inside the last, until memory or
    // the stack runs out. While the box is open nothing can be edited, so a
    // failure meanwhile is the one already shown.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    const auto shown = qScopeGuard([] { showing = false; });
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QString::fromStdString(withFullStop(failure.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The message quotes what the user typed; it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void runReported(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        reportException(failure);
    }
}

void onClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, receiver, [handler = std::move(handler)] {
        const HandlerInstant clicked;
        runReported(handler);
    });
}

} // namespace lurvik
