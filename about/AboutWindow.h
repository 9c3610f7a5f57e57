// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutWindow;
}

// The About window: the author's credit line, a contact address and a link
// to the author's other projects. Closing it only hides it.
class AboutWindow final : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openAuthorsPage();

    std::unique_ptr<Ui::AboutWindow> ui_;
    bool fitted_ = false;
};
