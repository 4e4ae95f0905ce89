#pragma once
// The share page: invites a visitor to the site with the site logo, a QR code of the share link
// and three buttons (share the link, open the sign-up link in the browser, open the sign-up page
// in the app). Built by the share routes and by the link listeners of the home pages with the
// share code of the link; an absent code counts as "".
//
// A page of the page kit in the layout's styles (its app bar, background and page buttons), so
// every layout shows it in its own look. Partners: the site's address, the share sheet and URL
// launcher services, QrView. The in-app sign-up page belongs to the layout that has one; it
// registers its builder here.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

namespace kit {
class PageScaffold;
}

class SharePage : public QWidget {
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

    QWidget* logo() const { return logo_; }
    QWidget* qrCode() const { return qr_; }
    QWidget* backButton() const;
    kit::PageScaffold* scaffold() const { return page_; }

private:
    std::optional<QString> shareCode_;
    kit::PageScaffold* page_ = nullptr;
    QWidget* logo_ = nullptr;
    QWidget* qr_ = nullptr;
};
