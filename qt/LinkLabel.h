// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace lurvik {

// A label that acts as a link: a click on it, or Return, Enter or Space
// while it has the focus, emits clicked(). Tab gives it the focus, a click
// does not; screen readers know it as a link they can press.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace lurvik
