/*
 * Dresses the withdrawal form of kit::WithdrawView and puts the balance card above it. formLook
 * hands the base class the factories for its titles, fields, account cards and submit button; the
 * constructor builds the page round the parts that addParts lays in the column, then starts
 * getBind. Two overrides supply this page's side of the flow: showTurnover swaps in a turnover
 * card with the form's figures, and notBound leads to the binding page.
 */
#include "pages/game_point_center/withdraw_points_page.h"

#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/add_bank_card.h"
#include "kit/choice_tile.h"
#include "kit/layout_kit.h"
#include "kit/money/turnover_card.h"
#include "kit/page_scaffold.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "pages/origin_page_table.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>


WithdrawPointsPage::Look WithdrawPointsPage::Look::origin()
{
    const auto& wp = originStyles().withdrawPage;
    QLinearGradient fill(0, 0, 0, 1);
    // Coordinates run from 0 to 1 over the painted shape, so the gradient goes from top to bottom
    // at whatever size the card has.
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setColorAt(0, wp.cardTop);
    // The same colour at 0 and at cardFillFrom keeps the upper part flat, and the blend starts
    // below it: at 0.4, the top 40% is plain cardTop. The value has to lie between 0 and 1.
    fill.setColorAt(wp.cardFillFrom, wp.cardTop);
    fill.setColorAt(1, wp.cardBottom);
    return {
        .page = kit::variant(kit::layoutKit().styles().page,
                             [](kit::PageStyle& s) {
                                 const auto& pc = originStyles().pointCentre;
                                 s.background = ThemeManager::instance().indexContentBgColor();
                                 s.appBar.fill = pc.background;
                                 s.appBar.title = {.fontSize = pc.titleSize, .color = pc.text};
                                 // No side padding here: the balance card's row and the fields
                                 // bring their own side insets.
                                 s.bodyPadding = QMargins(0, pc.sectionGap, 0, pc.sectionGap);
                             }),
        .balance = {.box = {.fill = QBrush(fill),
                            .border = wp.cardEdge,
                            .borderWidth = 1,
                            .radius = wp.cardRadius,
                            .padding = QMargins(wp.cardSideInset, wp.cardTopInset, wp.cardSideInset, wp.cardTopInset)},
                    .glow = wp.cardGlow,
                    .nickname = ThemeManager::instance().amtNickNameColor()},
    };
}

namespace {

// The point centre's withdrawal form; the look says whether the label adds a USDT card's least
// amount.
kit::WithdrawView::Look formLook(bool usdtMinimum)
{
    const auto& wp = originStyles().withdrawPage;
    const auto& pc = originStyles().pointCentre;
    // This and the other factories capture nothing and look their styles up when called, so they
    // stay usable after formLook has returned.
    const auto button = [](const QString& text, std::function<void()> onTap, QWidget* parent) -> QAbstractButton* {
        const auto& pc = originStyles().pointCentre;
        return new GamePointButton(text, std::move(onTap), pc.buttonHeight, pc.buttonWidth, pc.buttonTextSize,
                                   QFont::Normal, 0, pc.buttonRadius, {}, parent);
    };
    // The header's accessors static_cast the form's parts to GamePointTextFeild,
    // GamePointAddBankWidget and GamePointButton. A factory that makes another type needs its
    // accessor changed too, or the cast is invalid.
    return {
        .title = [](const QString& text, QWidget* parent) -> QWidget* { return new GamePointText(text, parent); },
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            const auto& pc = originStyles().pointCentre;
            auto* field = new GamePointTextFeild(std::move(options), parent);
            field->setContentsMargins(pc.sideInset, pc.sectionGap, pc.sideInset, pc.sectionGap);
            return field;
        },
        .addBank = [](std::function<void()> added, QWidget* parent) -> kit::AddBankCard* {
            return new GamePointAddBankWidget(std::move(added), parent);
        },
        .addBankInset = pc.sideInset,
        .gap = pc.sectionGap,
        .cardsHeight = wp.cardsHeight,
        .card = [](const UserBank& account) -> kit::ChoiceFrame* {
            const auto& wp = originStyles().withdrawPage;
            kit::BankCard::Details details = kit::BankCard::fromAccount(account, true);
            details.colors = wp.bankCard;
            details.copyButtonColors = wp.copyButton;
            return new kit::ChoiceFrame(originStyles().gamePoint.cardFrame, new kit::BankCard(details, kit::siteCurrency));
        },
        .submit = button,
        .showSubmit = [](QAbstractButton* submit, bool live) { submit->setEnabled(live); },
        .submitGap = pc.submitGap,
        .usdtMinimum = usdtMinimum,
    };
}

}  // namespace

WithdrawPointsPage::WithdrawPointsPage(const Look& look, QWidget* parent)
    : kit::WithdrawView(formLook(look.usdtMinimum), parent), look_(look)
{
    const auto& wp = originStyles().withdrawPage;
    const auto& pc = originStyles().pointCentre;
    page_ = kit::PageScaffold::filling(this, look_.page);
    page_->setTitle(i18n("withdrawPointsTitle"));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pc.sectionGap);

    // The balance card, as wide as the screen less 40, with the player's name and balance as they
    // are when the page opens.
    balance_ = new BalancePanel(look_.balance, body);
    // The turnover card starts without figures, and showTurnover replaces it later. The spacing is
    // added only here, so replacements do not widen the gap.
    if (look_.turnover) {
        balance_->below()->addSpacing(pc.sectionGap);
        flowCard_ = new kit::TurnoverCard(std::nullopt, std::nullopt, wp.turnoverCard, balance_);
        balance_->below()->addWidget(flowCard_);
    }
    auto* cardRow = new QHBoxLayout;
    // cardNarrower is split between the two sides: 40 leaves 20 free at each.
    cardRow->setContentsMargins(wp.cardNarrower / 2, wp.cardMargin, wp.cardNarrower / 2, wp.cardMargin);
    cardRow->addWidget(balance_);
    column->addLayout(cardRow);

    addParts(column, body);
    page_->setBody(body);
    // Comes last, because the overrides use balance_ and flowCard_. It also belongs in this
    // constructor and not the base's: while the base is being constructed, a virtual call would
    // not reach this class's overrides.
    getBind();
}

WithdrawPointsPage::~WithdrawPointsPage() = default;

QString WithdrawPointsPage::nickname() const { return balance_->nickname(); }
QString WithdrawPointsPage::balanceText() const { return balance_->balanceText(); }
QWidget* WithdrawPointsPage::reconnectLink() const { return balance_->reconnectLink(); }

void WithdrawPointsPage::notBound(const QString& message, engine::Navigator* navigator)
{
    if (!navigator)
        return;
    // The binding page goes over this one, and the site's message over it.
    if (QWidget* binding = origin_pages::makePage(default_routes::Page::accountBinding))
        navigator->openPage(binding);
    // Shown even when the table gives no binding page.
    kit::layoutKit().message(navigator, message);
}

void WithdrawPointsPage::showTurnover()
{
    const auto& wp = originStyles().withdrawPage;
    if (!look_.turnover)
        return;
    // The new figures go in through the constructor, so the card is made anew. Deleting the old
    // one also takes it out of the layout, which leaves one card however often this runs; a
    // pointer got earlier from flowCard() is then dangling.
    delete flowCard_;
    flowCard_ = new kit::TurnoverCard(form().turnover(), form().sumTurnover(), wp.turnoverCard, balance_);
    balance_->below()->addWidget(flowCard_);
}
