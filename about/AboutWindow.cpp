// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "AboutWindow.h"

#include "DesignedColours.h"
#include "DesignedFont.h"
#include "LinkLabel.h"
#include "Settings.h"
#include "ui_AboutWindow.h"

#include <QDesktopServices>
#include <QUrl>

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::AboutWindow>())
{
    {
        const lurvik::DesignedDefaultFont whileBuilding(this);
        ui_->setupUi(this);
    }
    move(LURVIK_LAYOUT_X, LURVIK_LAYOUT_Y);
    // Only the main window's closing ends the program, even with this one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui_->Label2, &lurvik::LinkLabel::clicked, this, &AboutWindow::openAuthorsPage);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showEvent(QShowEvent* event)
{
    // Fitted when first shown, before it is drawn: the main window's first
    // paint need not wait for a window nobody has asked for yet.
    if (!fitted_) {
        lurvik::applyDesignedFonts(this);
        lurvik::applyDesignedColours(this);
        fitted_ = true;
    }
    QWidget::showEvent(event);
}

void AboutWindow::openAuthorsPage()
{
    // The browser reports its own failures; a missing one is not ours to report.
    QDesktopServices::openUrl(QUrl(QStringLiteral(LURVIK_AUTHOR_PAGE_URL)));
}
