#pragma once
// The account binding tab of the report centre (kit::ProfileView, which holds what it does): the
// member account (with a copy button), the password change, the site currency, and the profile the
// site binds to the account, under the forms' section titles. A save the site accepted loads the
// profile again and says so.
//
// Partners: kit::ProfileView, report_kit::copy, ReportDepositPointsTextFeild, kit::GradientButton.

#include "kit/clip_box.h"
#include "flows/money/profile_view.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

#include <functional>

class ReportAccountBinding : public kit::ProfileView {
    Q_OBJECT
public:
    // Opens the layout's password-change dialog over `context` (in the square frame, 280 wide).
    // The dialog belongs to the pop menu's dialogs; the layout's page table sets it here, and
    // without one the tab's password button opens nothing.
    using PasswordChangeOpener = std::function<void(QWidget* context)>;
    static void setPasswordChangeOpener(PasswordChangeOpener open);

    explicit ReportAccountBinding(QWidget* parent = nullptr);
    ~ReportAccountBinding() override;

    // The actions of the tab's own controls.
    void openChangePwd() override;
    void copy() override;

    ReportDepositPointsTextFeild* field(Field field) const { return static_cast<ReportDepositPointsTextFeild*>(fieldInput(field)); }
    ReportDepositPointsTextFeild* pinField() const { return static_cast<ReportDepositPointsTextFeild*>(pinInput()); }
    kit::GradientButton* saveButton() const { return static_cast<kit::GradientButton*>(saveControl()); }
    kit::GradientButton* passwordButton() const { return static_cast<kit::GradientButton*>(passwordControl()); }

protected:
    void saved(kit::money_requests::Sent sent, engine::Navigator* navigator) override;
};
