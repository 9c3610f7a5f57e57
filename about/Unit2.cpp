// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "DesignedFont.h"
#include "LinkLabel.h"
#include "Settings.h"
#include "ui_Unit2.h"

#include <QDesktopServices>
#include <QUrl>

TForm2::TForm2(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    ui->Label1->setText(QStringLiteral(LURVIK_AUTHOR_CREDIT));
    ui->Edit1->setText(QStringLiteral(LURVIK_AUTHOR_EMAIL));
    lurvik::applyDesignedFonts(this);
    move(352, 178);
    // Only the main window's closing ends the program, even with this one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->Label2, &lurvik::LinkLabel::clicked, this, &TForm2::Label2Click);
}

TForm2::~TForm2() = default;

void TForm2::Label2Click()
{
    // The browser reports its own failures; a missing one is not ours to report.
    QDesktopServices::openUrl(QUrl(QStringLiteral(LURVIK_AUTHOR_PAGE_URL)));
}
