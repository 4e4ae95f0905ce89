#pragma once
// The Malaysia referral: ShareDialog shows the player's referral link (the site's address with
// the player's code) as text with a copy button, as a QR code, and hands it to the share sheet;
// MyReferencePage is the full page the pop menu pushes, ShareDialog on the layout's background
// under a back button.
//
// The logic is the kit's ReferralModel: nothing is offered before the code has arrived (copy and
// share do nothing, no QR code), the code is percent-encoded into the address, and a failure is
// told in the card with a button that asks again.

#include "flows/referral.h"

#include <QWidget>

class QLabel;
class QLineEdit;
namespace kit {
class GradientButton;
class SoftButton;
}  // namespace kit
namespace engine {
class QrView;
}

class ShareDialog : public QWidget {
    Q_OBJECT
public:
    // Without a model the dialog asks the site for the player's code.
    explicit ShareDialog(kit::ReferralModel* model = nullptr, QWidget* parent = nullptr);

    kit::ReferralModel* model() const { return model_; }
    // The link as shown; empty until the code has arrived.
    QString shownLink() const;
    engine::QrView* qrCode() const { return qr_; }
    kit::GradientButton* copyButton() const { return copy_; }
    kit::SoftButton* shareButton() const { return share_; }
    kit::GradientButton* retryButton() const { return retry_; }
    // What the card says while the code is missing (loading or failed).
    QString statusText() const;

    void copy();
    void share();

private:
    void follow();

    kit::ReferralModel* model_;
    QWidget* card_;
    QLineEdit* link_;
    kit::GradientButton* copy_;
    engine::QrView* qr_;
    QLabel* status_;
    kit::GradientButton* retry_;
    kit::SoftButton* share_;
};

class MyReferencePage : public QWidget {
    Q_OBJECT
public:
    explicit MyReferencePage(kit::ReferralModel* model = nullptr, QWidget* parent = nullptr);

    ShareDialog* shareDialog() const { return share_; }
    QWidget* backButton() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShareDialog* share_;
    QWidget* back_;
};
