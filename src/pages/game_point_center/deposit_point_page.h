#pragma once
// The default layout's deposit page: the player picks one of the site's payment types, fills in
// the form of that type (a bank transfer to one of the site's accounts, or a payment channel) and
// sends the deposit. A payment page the site answers opens outside the app; a deposit order is
// shown in the panel, with its bank card, until the player confirms it, and the types show again
// with none chosen; a deposit placed without order data is said done ("successHint"). Reached
// through "/deposit" and "/depositPoints" (the log-in page stands in for it while logged out) and
// pushed by the wallet page, the game point centre and the home page's wallet card; opened while
// logged out, it pushes the log-in page over itself.
//
// Payment types that cannot be loaded are told in a box whose OK returns to the home page alone;
// the deposit itself (one at a time, what a refusal or an answer shows) is the kit's DepositFlow,
// as in every layout's deposit screen.
//
// The look is the layout's: the framed panel or the bare page, the nickname line or the balance
// panel on top, picture tiles or pills for the types; so is whether the page sends a player who
// is not logged in to the log-in page (the template-5 page does not).
//
// Partners: kit::DepositFlow, kit::DepositTypeSlot (the chosen type's form), kit::PageScaffold,
// DepositBank, DepositPlatform, kit::BankCard, BalancePanel, GamePointText, GamePointButton,
// ModelDialog.

#include "component/game_point_center/point_panel.h"
#include "kit/choice_tile.h"
#include "flows/money/deposit_flow.h"
#include "flows/money/deposit_type_slot.h"
#include "kit/style.h"

#include <QList>
#include <QWidget>
#include <optional>

class GamePointButton;
namespace kit {
class ChoiceTile;
class PageScaffold;
class Spinner;
class WrapRow;
}

class DepositPointPage : public QWidget {
    Q_OBJECT
public:
    struct Look {
        kit::PageStyle page;
        // The content on a framed gradient panel; else on the page's own background.
        bool framed = true;
        // On top, the balance panel of this look; none: the nickname over a divider.
        std::optional<PointPanel::Look> balanceHeader;
        // The types as pills of this look, in rows from the left; none: picture tiles in centred
        // rows.
        std::optional<kit::ChoiceTile::Look> pills;
        // Opened while nobody is logged in, the page pushes the log-in page over itself.
        bool logInWhenLoggedOut = true;

        // The default layout's.
        static Look origin();
    };

    explicit DepositPointPage(QWidget* parent = nullptr) : DepositPointPage(Look::origin(), parent) {}
    explicit DepositPointPage(const Look& look, QWidget* parent = nullptr);
    ~DepositPointPage() override;

    const kit::DepositForm& form() const { return flow_->form(); }
    const QList<PTypeData>& paymentTypes() const { return flow_->paymentTypes(); }
    bool isLoading() const { return flow_->isLoading(); }
    bool submitting() const { return flow_->submitting(); }
    // The deposit order on show; none while the types and the form show.
    const std::optional<ApplyData>& order() const { return order_; }

    // A tap on the type tile at that position.
    void chooseType(int index);
    // A tap on the submit button (a grey one sends nothing).
    void submit();
    // The order view's confirm button: the types show again.
    void confirmOrder();

    QList<kit::ChoiceTile*> typeTiles() const;
    // The form of the chosen type (DepositBank or DepositPlatform); nullptr while none is chosen.
    QWidget* typeWidget() const { return typeSlot_->view(); }
    GamePointButton* submitButton() const { return submit_; }
    // The order's view while an order shows; nullptr otherwise.
    QWidget* orderView() const { return orderView_; }
    QWidget* spinner() const;
    // The balance panel on top; nullptr in a look with the nickname line.
    BalancePanel* balanceHeader() const { return balanceHeader_; }
    kit::PageScaffold* scaffold() const { return page_; }

signals:
    // The payment types have been answered (or have failed); a deposit has ended.
    void channelsSettled();
    void submitSettled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Panel;
    void typesFailed(std::exception_ptr error);
    void placed(const kit::DepositAnswer& answer);
    void showTypes();
    void showSubmit();
    void showOrder();

    Look look_;
    kit::DepositFlow* flow_;
    std::optional<ApplyData> order_;
    BalancePanel* balanceHeader_ = nullptr;
    kit::PageScaffold* page_;
    Panel* panel_;
    QWidget* formColumn_;
    kit::WrapRow* tiles_;
    QWidget* spinnerBox_;
    kit::DepositTypeSlot* typeSlot_;
    GamePointButton* submit_;
    QWidget* orderView_ = nullptr;
};
