// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace lurvik {

// A label that acts on a mouse click, like a link, and never takes focus.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace lurvik
