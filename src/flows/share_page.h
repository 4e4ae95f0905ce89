#pragma once
// The share page: invites a visitor to the site (kit::ShareView) and does what its buttons mean:
// hands the share link to the device's share sheet, opens the sign-up link in the browser (or
// tells the player the device has none), and pushes the in-app sign-up page. Built by the share
// routes and by the link listeners of the home pages with the share code of the link; an absent
// code counts as "".
//
// Partners: the site's address and logo (AuthManager), the share sheet and URL launcher services.
// The in-app sign-up page belongs to the layout that has one; it registers its builder here.

#include "kit/share_view.h"

#include <QString>
#include <functional>
#include <optional>

class SharePage : public kit::ShareView {
    Q_OBJECT
public:
    explicit SharePage(std::optional<QString> shareCode, QWidget* parent = nullptr);

    std::optional<QString> shareCode() const { return shareCode_; }
    // The site origin followed by "?shareCode=" and the code, percent-encoded.
    static QString shareLink(const std::optional<QString>& shareCode);
    // The site origin followed by "?code=" and the code, percent-encoded.
    static QString registerLink(const std::optional<QString>& shareCode);

    // The sign-up page that "openInApp" pushes, given the referral code. Without one the button
    // does nothing.
    using RegisterPageBuilder = std::function<QWidget*(std::optional<QString>)>;
    static void setRegisterPageBuilder(RegisterPageBuilder builder);

    void shareThisPage();
    void openInBrowser();
    void openInApp();

private:
    std::optional<QString> shareCode_;
};
