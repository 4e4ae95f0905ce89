#pragma once
// The Malaysia layout's side of the screen kit: the shared screens and services reach its
// message box, loading box, square frame, session-expired box and amount question through
// kit::layoutKit(); the class itself is registered for AppVersion::my and not used directly.
//
// The promotion paths "wallet" and "deposit" open report-centre screens in the square frame;
// the report centre hands their builders over here.

#include "kit/layout_kit.h"

#include <functional>

class QWidget;

namespace my_layout {

// Registers the screen that a promotion's in-app path shows in the square frame.
void setPromoScreen(const QString& path, std::function<QWidget*()> make);

}  // namespace my_layout
