#pragma once
// The system chrome of iOS (Objective-C++, built only for iOS): the orientations are the
// interface orientations UIKit lets the application's windows take. There is no navigation bar
// on iOS: its colour is kept, nothing is drawn. main.mm hands one to App before its main routine.

#include "engine/system_chrome.h"

#include <optional>

namespace host::ios {

class IosSystemChrome : public engine::SystemChrome {
public:
    void setPreferredOrientations(const engine::Orientations& orientations) override;
    void setNavigationBarColor(const QColor& color) override { navigationBarColor_ = color; }

private:
    std::optional<QColor> navigationBarColor_;
};

}  // namespace host::ios
