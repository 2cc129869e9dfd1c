// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a window's control by its design name; a missing control ends the test run at once,
// since every later check would only report null pointers.

#include <QWidget>

template <class T>
T* FindControl(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
}
