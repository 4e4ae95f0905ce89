#pragma once
// The payment-channel form of the deposit tab (every payment type but the bank transfer): the
// type's channels as picture tiles, the one tapped marked; then the amount (digits only, within
// the channel's limits; a channel without both limits takes none), the depositor's first and
// last name where the build asks for them, or the 16-digit serial of the type that has one.
// What the player enters goes into the tab's DepositForm; `changed` tells the tab to look again.
//
// Partners: kit::DepositTypeView (what the form does), kit::DepositForm, ReportDepositTile,
// ReportDepositPointsTextFeild, ReportDepositSerialTextField, ReportDepositPointsTitleText.

#include "flows/money/deposit_type_view.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

class ReportDepositSerialTextField;
class ReportDepositTile;

class ReportDepositPointsPlatform : public kit::DepositTypeView {
    Q_OBJECT
public:
    // `form` is the tab's, its type one that goes through a channel; it outlives this view.
    explicit ReportDepositPointsPlatform(kit::DepositForm& form, QWidget* parent = nullptr);

    QList<ReportDepositTile*> tiles() const;
    ReportDepositPointsTextFeild* amountField() const { return static_cast<ReportDepositPointsTextFeild*>(amount()); }
    ReportDepositPointsTextFeild* firstNameField() const { return firstName_; }
    ReportDepositPointsTextFeild* lastNameField() const { return lastName_; }
    ReportDepositSerialTextField* serialField() const { return serial_; }

private:
    ReportDepositPointsTextFeild* firstName_ = nullptr;
    ReportDepositPointsTextFeild* lastName_ = nullptr;
    ReportDepositSerialTextField* serial_ = nullptr;
};
