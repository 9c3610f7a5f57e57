// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define LURVIK_DUP _dup
#define LURVIK_DUP2 _dup2
#define LURVIK_CLOSE _close
#else
#include <unistd.h>
#define LURVIK_DUP dup
#define LURVIK_DUP2 dup2
#define LURVIK_CLOSE close
#endif

// While it lives, what the program writes to its standard error goes to a
// file; text() reads what has come so far.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = LURVIK_DUP(2);
        LURVIK_DUP2(static_cast<int>(file_.handle()), 2);
    }
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        LURVIK_DUP2(saved_, 2);
        LURVIK_CLOSE(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QByteArray text()
    {
        std::fflush(stderr);
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};
