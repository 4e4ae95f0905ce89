#pragma once
// The collapsible card through which a player binds a new bank account, in each layout's look
// (the report centre's withdrawal tab, the default withdrawal page). Collapsed it is one line
// ("add bank account"); a tap on it beside its controls opens the card with the banks the site
// accepts (a box that opens the kit's picker), the payee, branch and account-number fields, and the cancel and add buttons.
//
// The bank list loads once, when the card is made. An add is sent only with a bank and the three
// fields filled (blanks count), and one at a time (a tap while it runs sends nothing). An account
// the site accepted empties the fields, closes the card and tells the owner, which reloads its
// cards; a refusal or a failure is shown and keeps every entry and the open card. A failure of the
// bank list ends the session when it expired and is shown otherwise.
//
// Partners: kit::BankBindingForm and kit::money_requests (what is sent and how), kit::InFlight,
// the layout's Look (its fields, buttons, the bank's box and the card's ground), kit::ChoiceBox.

#include "kit/form_field.h"
#include "kit/in_flight.h"
#include "kit/money/bank_binding_form.h"
#include "kit/style.h"

#include <QCoroTask>
#include <QEasingCurve>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QPainter;
class QVariantAnimation;

namespace kit {

class ChoiceBox;

class AddBankCard : public QWidget {
    Q_OBJECT
public:
    // Its heights and corners, closed and open, the change between the two and the room between
    // its parts: the values a layout's style set holds for its card.
    struct Measures {
        int collapsedHeight = 40;
        int expandedHeight = 415;
        qreal collapsedRadius = 25;
        qreal expandedRadius = 10;
        int changeMs = 500;
        QEasingCurve curve = QEasingCurve::OutCubic;
        int sideInset = 15;   // the line and the drop-down from the card's sides
        int gap = 10;         // between the parts of the open card
        int buttonsTop = 0;   // more room above the buttons
        int buttonGap = 20;   // between the two buttons
        int plusSize = 22;
        int dropDownHeight = 42;
    };

    struct Look {
        Measures measures;
        // The line's plus and title, for the closed or the open card.
        std::function<QPixmap(bool open, QSize size, qreal devicePixelRatio)> plus;
        std::function<TextStyle(bool open)> title;
        TextStyle bankLabel;
        // The bank's box and the picker it opens.
        PickerStyle dropDown;
        std::function<FormField*(FormField::Options options, QWidget* parent)> field;
        // The cancel button, or (`add`) the add button.
        std::function<QAbstractButton*(const QString& text, std::function<void()> onTap, bool add, QWidget* parent)> button;
        // The add button while an add runs (it sends nothing then) and after.
        std::function<void(QAbstractButton* add, bool busy)> showBusy;
        // The card's ground in `box` at `shape` (0 closed, 1 open), its corners rounded by `radius`.
        std::function<void(QPainter& p, const QRectF& box, qreal radius, qreal shape)> paint;
    };

    AddBankCard(Look look, std::function<void()> bankAddedCallback, QWidget* parent = nullptr);
    ~AddBankCard() override;

    const BankBindingForm& form() const { return form_; }
    bool expanded() const { return form_.expanded(); }
    bool adding() const { return adding_.busy(); }

    // A tap on the card outside its controls: the keyboard goes, then the card opens or closes.
    void tapCard();
    // The buttons' actions.
    void create();
    void cancel();

    QLabel* title() const { return title_; }
    ChoiceBox* bankDropDown() const { return dropDown_; }
    FormField* payee() const { return payee_; }
    FormField* branch() const { return branch_; }
    FormField* number() const { return number_; }
    QAbstractButton* add() const { return add_; }
    QAbstractButton* cancelControl() const { return cancel_; }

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
    void showLine();
    void runShape();

    Look look_;
    std::function<void()> bankAddedCallback_;
    BankBindingForm form_;
    InFlight adding_;

    QLabel* plus_;
    QLabel* title_;
    QWidget* bankRow_;
    ChoiceBox* dropDown_;
    FormField* payee_;
    FormField* branch_;
    FormField* number_;
    QAbstractButton* cancel_;
    QAbstractButton* add_;
    QVariantAnimation* change_;
    bool tapping_ = false;
    qreal shape_ = 0;  // 0 collapsed, 1 expanded; runs between them as the card changes
};

}  // namespace kit
