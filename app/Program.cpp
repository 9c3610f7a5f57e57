// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Program.h"

#include "DesignedFont.h"
#include "Handlers.h"
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// Each size the resource holds, so no title or task bar has to scale the
// 16 x 16 design. An N.rgba is N x N pixels of red, green, blue and alpha.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList()) {
        const int size = QFileInfo(file).baseName().toInt();
        const QByteArray pixels = QResource(icons.filePath(file)).uncompressedData();
        if (pixels.size() == qsizetype{size} * size * 4)
            icon.addPixmap(QPixmap::fromImage(
                QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, QImage::Format_RGBA8888)));
    }
    return icon;
}

} // namespace

void initializeApplication()
{
    // The title of the task-bar entry and of every error box.
    QApplication::setApplicationName(QStringLiteral("Lurvik"));
    QApplication::setDesktopFileName(QStringLiteral(LURVIK_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    lurvik::loadDesignedFace();
}

Program::Program()
{
    lurvik::setErrorSink([this](const std::exception& failure) { errorBox_.show(failure); });
    // Shown, not raised: a second "?" leaves an open About window where it is.
    QObject::connect(&mainWindow, &MainWindow::aboutRequested, &aboutWindow, [this] { aboutWindow.setVisible(true); });
}

Program::~Program()
{
    lurvik::setErrorSink(nullptr);
}
