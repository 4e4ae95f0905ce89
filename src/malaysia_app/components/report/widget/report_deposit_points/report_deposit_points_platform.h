#pragma once
// The payment-channel form of the deposit tab (every payment type but the bank transfer): the
// type's channels as picture tiles, the one tapped marked; then the amount (digits only, within
// the channel's limits; a channel without both limits takes none), the depositor's first and
// last name where the build asks for them, or the 16-digit serial of the type that has one.
// What the player enters goes into the tab's DepositForm; `changed` tells the tab to look again.
//
// Partners: kit::DepositForm, kit::WrapRow, ReportDepositTile, ReportDepositPointsTextFeild,
// ReportDepositSerialTextField, ReportDepositPointsTitleText.

#include <QList>
#include <QWidget>

class ReportDepositPointsTextFeild;
class ReportDepositSerialTextField;
class ReportDepositTile;
namespace kit {
class DepositForm;
}

class ReportDepositPointsPlatform : public QWidget {
    Q_OBJECT
public:
    // `form` is the tab's, its type one that goes through a channel; it outlives this view.
    explicit ReportDepositPointsPlatform(kit::DepositForm& form, QWidget* parent = nullptr);

    // A tap on the tile at that position.
    void chooseChannel(int index);

    const QList<ReportDepositTile*>& tiles() const { return tiles_; }
    // Shown while a channel is chosen.
    QWidget* amountSection() const { return details_; }
    ReportDepositPointsTextFeild* amountField() const { return amount_; }
    ReportDepositPointsTextFeild* firstNameField() const { return firstName_; }
    ReportDepositPointsTextFeild* lastNameField() const { return lastName_; }
    ReportDepositSerialTextField* serialField() const { return serial_; }

signals:
    void changed();

private:
    void showChosen();

    kit::DepositForm& form_;
    QList<ReportDepositTile*> tiles_;
    QWidget* details_;
    ReportDepositPointsTextFeild* amount_;
    ReportDepositPointsTextFeild* firstName_ = nullptr;
    ReportDepositPointsTextFeild* lastName_ = nullptr;
    ReportDepositSerialTextField* serial_ = nullptr;
};
