// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "ExceptionReport.h"

#include "Errors.h"

#include <QApplication>
#include <QMessageBox>

namespace lurvik {

void reportException(const std::exception& failure)
{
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
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [handler = std::move(handler)] { runReported(handler); });
}

} // namespace lurvik
