#pragma once
// The logged-in player's referral link in the default layout: the site's sign-up address with the
// player's referral code, as selectable text with a copy button and a share symbol, and as a QR
// code, over the page's picture. Nothing is offered before the code has come (a link without it
// would invite nobody to this player): the box says it is loading, and after a failure it says
// why with a retry. Copy puts the link on the clipboard and says so in a snack bar; share hands it
// to the share sheet. Opening it restricts the screen to portrait, which outlives the page.
//
// Partners: kit::ReferralModel (the code, the one link builder, copy and share), engine::QrView,
// kit::SnackBar, kit::PageScaffold, the system chrome (orientations).

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QLabel;
namespace engine {
class QrView;
}
namespace kit {
class PageScaffold;
class ReferralModel;
}

class ReferFriendsPage : public QWidget {
    Q_OBJECT
public:
    // `model`, when given (a test's double), is taken over.
    explicit ReferFriendsPage(kit::ReferralModel* model = nullptr, QWidget* parent = nullptr);

    kit::ReferralModel* model() const { return model_; }
    QString shownLink() const;
    // The loading or failure line; empty once the link is shown.
    QString statusText() const;
    engine::QrView* qrCode() const { return qr_; }
    kit::PageScaffold* scaffold() const { return page_; }
    QAbstractButton* copyButton() const { return copy_; }
    QAbstractButton* shareButton() const { return share_; }
    QAbstractButton* retryButton() const { return retry_; }

    void copy();
    void share();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();

    kit::ReferralModel* model_;
    kit::PageScaffold* page_;
    QWidget* top_;
    QWidget* linkBox_;
    QLineEdit* link_;
    QLabel* status_;
    QAbstractButton* copy_;
    QAbstractButton* share_;
    QAbstractButton* retry_;
    engine::QrView* qr_;
};
