#pragma once
// The deposit tab of the report centre, also shown alone in the square frame when a promotion's
// in-app path "deposit" is followed. Under the player's amount card it loads the site's payment
// types, shows them as tiles, and under the chosen one the form of its kind: the bank-transfer
// form for type 1, the channel form for any other. The submit button turns green once the form is complete and sends the deposit,
// one at a time (a tap while one runs, or on the grey button, sends nothing).
//
// The site answers with a payment page, opened outside the app (only a web address; another
// address is refused and said so), or with a deposit order, shown with its bank card in a dialog;
// either way the form is done and the tiles show again with none chosen. A refused or failed
// deposit is shown with its text and keeps the chosen type and every entry for another try.
// Payment types that cannot be loaded are shown in a box whose OK closes the frame around the tab.
//
// Partners: kit::DepositFlow (the types, the form, the deposit and what every layout shows of
// it), kit::DepositTypeSlot (the chosen type's form), ReportDepositPointsBank,
// ReportDepositPointsPlatform, kit::BankCard, ReportDepositTile.

#include "flows/money/deposit_flow.h"
#include "flows/money/deposit_type_slot.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

namespace kit {
class GradientButton;
}
class MyAmtLevelCard;
class ReportDepositTile;
namespace kit {
class Spinner;
class WrapRow;
}

class ReportDepositPoints : public QWidget {
    Q_OBJECT
public:
    explicit ReportDepositPoints(QWidget* parent = nullptr);
    ~ReportDepositPoints() override;

    const kit::DepositForm& form() const { return flow_->form(); }
    const QList<PTypeData>& paymentTypes() const { return flow_->paymentTypes(); }
    bool isLoading() const { return flow_->isLoading(); }
    bool submitting() const { return flow_->submitting(); }

    // A tap on the type tile at that position.
    void chooseType(int index);
    // A tap on the submit button.
    void submit();

    QList<ReportDepositTile*> typeTiles() const;
    // The form of the chosen type (ReportDepositPointsBank or ReportDepositPointsPlatform), or
    // nullptr while none is chosen.
    QWidget* typeWidget() const { return typeSlot_->view(); }
    kit::GradientButton* submitButton() const { return submit_; }
    MyAmtLevelCard* levelCard() const { return levelCard_; }

signals:
    // The payment types have been answered (or have failed); a deposit has ended.
    void channelsSettled();
    void submitSettled();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void typesFailed(std::exception_ptr error);
    void placed(const kit::DepositAnswer& answer);
    void showTypes();
    void showSubmit();
    QWidget* orderDialog(const std::optional<ApplyData>& answer);

    kit::DepositFlow* flow_;

    MyAmtLevelCard* levelCard_;
    kit::WrapRow* tiles_;
    kit::Spinner* spinner_;
    kit::DepositTypeSlot* typeSlot_;
    kit::GradientButton* submit_;
};
