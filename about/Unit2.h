// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm2;
}

// The About window: the author's credit line, a contact address and a link
// to the author's other projects. Closing it only hides it.
class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

private:
    void Label2Click();

    std::unique_ptr<Ui::TForm2> ui;
};
