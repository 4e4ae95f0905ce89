#pragma once
// The site logo at the head of the log-in and sign-up pages: the build's loading logo in a box
// of 160 to 300 on each side, nothing while it has not loaded (or cannot be).

class QWidget;

namespace welcome {
QWidget* siteLogo(QWidget* parent);
}
