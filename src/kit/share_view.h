#pragma once
// The share page's view: the site logo, a QR code of the share link and three buttons (share the
// link, open the sign-up link in the browser, open the sign-up page in the app), on a page of the
// page kit in the layout's styles (its app bar, background and page buttons), so every layout
// shows it in its own look. It is given the logo's address and the link and tells what the player
// tapped; SharePage (flows/share_page.h) does what the taps mean.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace kit {

class PageScaffold;

class ShareView : public QWidget {
    Q_OBJECT
public:
    // Without a link there is no QR code.
    ShareView(const QUrl& logo, const std::optional<QString>& link, QWidget* parent = nullptr);

    QWidget* logo() const { return logo_; }
    QWidget* qrCode() const { return qr_; }
    QWidget* shareButton() const { return share_; }
    QWidget* backButton() const;
    PageScaffold* scaffold() const { return page_; }

signals:
    void shareTapped();
    void openInBrowserTapped();
    void openInAppTapped();

private:
    PageScaffold* page_ = nullptr;
    QWidget* logo_ = nullptr;
    QWidget* qr_ = nullptr;
    QWidget* share_ = nullptr;
};

}  // namespace kit
