#pragma once
// The collapsible card of the withdrawal tab through which a player binds a new bank account.
// Collapsed it is one line ("add bank account"); a tap on it opens the card with the banks the
// site accepts, the payee, branch and account-number fields, and the cancel and add buttons.
//
// The bank list loads once, when the card is made. An add is sent only with a bank and the three
// fields filled (blanks count), and one at a time (a tap while it runs sends nothing). An account
// the site accepted empties the fields, closes the card and tells the owner, which reloads its
// cards; a refusal (the site answered false) or a failure is shown and keeps every entry and the
// open card. A failure of the bank list ends the session when it expired and is shown otherwise.
//
// Partners: kit::BankBindingForm (what is sent), HttpConnect::getBank and ::addBank, kit::InFlight,
// kit::handleFailure, ReportDepositPointsTextFeild, CustomButton.

#include "kit/in_flight.h"
#include "kit/money/bank_binding_form.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class CustomButton;
class QComboBox;
class QVariantAnimation;
class ReportDepositPointsTextFeild;

class AddUserBankWidget : public QWidget {
    Q_OBJECT
public:
    explicit AddUserBankWidget(std::function<void()> bankAddedCallback, QWidget* parent = nullptr);
    ~AddUserBankWidget() override;

    const kit::BankBindingForm& form() const { return form_; }
    bool expanded() const { return form_.expanded(); }
    bool adding() const { return adding_.busy(); }

    // A tap on the card outside its controls: the keyboard goes, then the card opens or closes.
    void tapCard();
    // The buttons' actions.
    void create();
    void cancel();

    QComboBox* bankDropDown() const { return dropDown_; }
    ReportDepositPointsTextFeild* payeeField() const { return payee_; }
    ReportDepositPointsTextFeild* branchField() const { return branch_; }
    ReportDepositPointsTextFeild* numberField() const { return number_; }
    CustomButton* addButton() const { return add_; }
    CustomButton* cancelButton() const { return cancel_; }

    QSize sizeHint() const override;

signals:
    // The bank list has been answered (or has failed); an add has ended.
    void banksSettled();
    void addSettled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCoro::Task<void> getBank();
    QCoro::Task<void> addBank();
    void showBanks();
    void showFields();
    void runShape();
    qreal shape() const { return shape_; }

    std::function<void()> bankAddedCallback_;
    kit::BankBindingForm form_;
    kit::InFlight adding_;

    QWidget* bankRow_;
    QComboBox* dropDown_;
    ReportDepositPointsTextFeild* payee_;
    ReportDepositPointsTextFeild* branch_;
    ReportDepositPointsTextFeild* number_;
    CustomButton* cancel_;
    CustomButton* add_;
    QVariantAnimation* change_;
    bool tapping_ = false;
    qreal shape_ = 0;  // 0 collapsed, 1 expanded; runs between them as the card changes
};
