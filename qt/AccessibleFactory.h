// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

namespace lurvik {

// Has Qt's accessibility give every Widget the interface Accessible, which is
// made from the widget. Called from each Widget's constructor; it installs
// the factory once.
template <class Widget, class Accessible>
void useAccessibleInterface()
{
    static const bool installed =
        (QAccessible::installFactory([](const QString&, QObject* object) {
             auto* widget = qobject_cast<Widget*>(object);
             return widget ? static_cast<QAccessibleInterface*>(new Accessible(widget)) : nullptr;
         }),
         true);
    Q_UNUSED(installed);
}

} // namespace lurvik
