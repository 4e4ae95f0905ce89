#include "pages/game_point_center/withdraw_points_page.h"

#include "component/flow_card.h"
#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_style.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/card_pager.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/layout_kit.h"
#include "kit/money/currency.h"
#include "kit/money/money_fields.h"
#include "kit/money/money_requests.h"
#include "kit/page_scaffold.h"
#include "malaysia_app/components/report/widget/report_bank_card.h"
#include "pages/origin_routes.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace pc = origin_style::point_centre;
namespace wp = origin_style::withdraw_page;
namespace op = origin_palette;

namespace {

const bool plugged =
    (origin_routes::setPage(default_routes::Page::withdrawPoints, [] { return new WithdrawPointsPage; }), true);

}  // namespace

WithdrawPointsPage::Look WithdrawPointsPage::Look::origin()
{
    QLinearGradient fill(0, 0, 0, 1);
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setColorAt(0, QColor::fromRgba(wp::cardTop));
    fill.setColorAt(wp::cardFillFrom, QColor::fromRgba(wp::cardTop));
    fill.setColorAt(1, QColor::fromRgba(wp::cardBottom));
    return {
        .page = kit::variant(kit::layoutKit().styles().page,
                             [](kit::PageStyle& s) {
                                 s.background = ThemeManager::instance().indexContentBgColor();
                                 s.appBar.fill = pc::colour(pc::background);
                                 s.appBar.title = {.fontSize = pc::titleSize, .color = pc::colour(op::white)};
                                 s.bodyPadding = QMargins(0, pc::sectionGap, 0, pc::sectionGap);
                             }),
        .balance = {.box = {.fill = QBrush(fill),
                            .border = QColor::fromRgba(wp::cardEdge),
                            .borderWidth = 1,
                            .radius = wp::cardRadius,
                            .padding = QMargins(wp::cardSideInset, wp::cardTopInset, wp::cardSideInset, wp::cardTopInset)},
                    .glow = QColor::fromRgba(wp::cardGlow),
                    .nickname = ThemeManager::instance().amtNickNameColor()},
    };
}

WithdrawPointsPage::WithdrawPointsPage(const Look& look, QWidget* parent) : QWidget(parent), look_(look)
{
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    page_ = new kit::PageScaffold(look_.page, this);
    page_->setTitle(i18n("withdrawPointsTitle"));
    fill->addWidget(page_);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pc::sectionGap);

    // The balance card, as wide as the screen less 40, with the player's name and balance as they
    // are when the page opens.
    balance_ = new BalancePanel(look_.balance, body);
    if (look_.turnover) {
        balance_->below()->addSpacing(pc::sectionGap);
        flowCard_ = new FlowCard(std::nullopt, std::nullopt, pc::colour(wp::turnoverCard), pc::colour(op::white), balance_);
        balance_->below()->addWidget(flowCard_);
    }
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(wp::cardNarrower / 2, wp::cardMargin, wp::cardNarrower / 2, wp::cardMargin);
    cardRow->addWidget(balance_);
    column->addLayout(cardRow);

    column->addWidget(new GamePointText(QStringLiteral("1. ") + i18n("selectWithdrawalBankTitle"), body));
    addBank_ = new GamePointAddBankWidget([this] { getBind(); }, body);
    auto* addBankRow = new QVBoxLayout;
    addBankRow->setContentsMargins(pc::sideInset, 0, pc::sideInset, 0);
    addBankRow->addWidget(addBank_);
    column->addLayout(addBankRow);

    cards_ = new kit::CardPager({.height = wp::cardsHeight}, body);
    connect(cards_, &kit::CardPager::tapped, this, &WithdrawPointsPage::chooseAccount);
    cards_->hide();
    column->addWidget(cards_);

    amountSection_ = new QWidget(body);
    auto* amountColumn = new QVBoxLayout(amountSection_);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    amountColumn->setSpacing(pc::sectionGap);
    amountColumn->addWidget(new GamePointText(QStringLiteral("2. ") + i18n("requestedWithdrawalAmount1"), amountSection_));
    amount_ = GamePointTextFeild::amount([this] { return amountLabel(); },
                                         [this] { return form_.limitsText(kit::siteCurrency()); },
                                         [this] { return form_.amountRule(); }, text_rules::CharSet::Any, amountSection_);
    amount_->setContentsMargins(pc::sideInset, pc::sectionGap, pc::sideInset, pc::sectionGap);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        showSubmit();
    });
    amountColumn->addWidget(amount_);
    pin_ = new GamePointTextFeild(kit::money_fields::pin(false), amountSection_);
    pin_->setContentsMargins(pc::sideInset, pc::sectionGap, pc::sideInset, pc::sectionGap);
    connect(pin_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSubmit();
    });
    amountColumn->addWidget(pin_);
    amountSection_->hide();
    column->addWidget(amountSection_);

    column->addSpacing(pc::submitGap);
    submit_ = new GamePointButton(i18n("brulSubmitTitle"), [this] { submit(); }, pc::buttonHeight, pc::buttonWidth,
                                  pc::buttonTextSize, QFont::Normal, 0, pc::buttonRadius, {}, body);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    column->addSpacing(pc::submitGap);
    column->addStretch(1);
    applying_.setOnBusyChanged([this](bool) { showSubmit(); });
    page_->setBody(body);

    showSubmit();
    getBind();
}

WithdrawPointsPage::~WithdrawPointsPage() = default;

QString WithdrawPointsPage::nickname() const { return balance_->nickname(); }
QString WithdrawPointsPage::balanceText() const { return balance_->balanceText(); }
QWidget* WithdrawPointsPage::reconnectLink() const { return balance_->reconnectLink(); }

QString WithdrawPointsPage::amountLabel() const
{
    return form_.amountLabel(kit::siteCurrency(), look_.usdtMinimum);
}

void WithdrawPointsPage::getBind()
{
    kit::detach(loadBind(), "withdrawal set-up");
}

QCoro::Task<void> WithdrawPointsPage::loadBind()
{
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const kit::money_requests::BindLoad answer = co_await kit::money_requests::loadWithdrawal(this, form_);
    if (answer.dropped)
        co_return;
    if (answer.notBound && navigator) {
        // The binding page goes over this one, and the site's message over it.
        if (QWidget* binding = origin_routes::makePage(default_routes::Page::accountBinding))
            navigator->openPage(binding);
        kit::layoutKit().message(navigator, *answer.notBound);
    }
    if (answer.loaded)
        showBind();
    emit bindSettled();
}

void WithdrawPointsPage::showBind()
{
    if (look_.turnover) {
        delete flowCard_;
        flowCard_ = new FlowCard(form_.turnover(), form_.sumTurnover(), pc::colour(wp::turnoverCard),
                                 pc::colour(op::white), balance_);
        balance_->below()->addWidget(flowCard_);
    }

    QList<QWidget*> pages;
    for (const UserBank& account : form_.accounts()) {
        ReportBankCard::Details details = ReportBankCard::fromAccount(account, true);
        details.colors = wp::bankCard();
        details.copyButtonColors = wp::copyButton();
        pages.append(new kit::ChoiceFrame(game_point_style::cardFrame(), new ReportBankCard(details)));
    }
    cards_->setPages(pages);
    cards_->setVisible(!pages.isEmpty());
    // New limits weigh the amount typed again.
    amount_->retranslate();
    if (!amount_->text().isEmpty())
        amount_->validate();
    showChosen();
}

void WithdrawPointsPage::chooseAccount(int index)
{
    if (index < 0 || index >= form_.accounts().size())
        return;
    form_.chooseAccount(form_.accounts().at(index).id);
    cards_->setCurrent(index);
    showChosen();
}

void WithdrawPointsPage::showChosen()
{
    for (int i = 0; i < cards_->count() && i < form_.accounts().size(); ++i)
        static_cast<kit::ChoiceFrame*>(cards_->page(i))->setChosen(form_.isChosen(form_.accounts().at(i)));
    amountSection_->setVisible(form_.account().has_value());
    // The label follows the card (a USDT card adds its least amount).
    amount_->retranslate();
    showSubmit();
}

void WithdrawPointsPage::showSubmit()
{
    submit_->setEnabled(form_.isComplete() && !applying_.busy());
}

void WithdrawPointsPage::submit()
{
    kit::dropFocus(this);
    kit::detach(apply(), "withdrawal");
}

QCoro::Task<void> WithdrawPointsPage::apply()
{
    using kit::money_requests::Sent;
    const Sent sent = co_await kit::money_requests::applyWithdrawal(applying_, this, form_);
    if (sent == Sent::none)
        co_return;  // the grey button or a second tap sent nothing, or the page has gone
    // The PIN never outlives an answer; a done withdrawal takes the amount along.
    pin_->edit()->clear();
    if (sent == Sent::done)
        amount_->edit()->clear();
    showChosen();
    emit submitSettled();
}

void WithdrawPointsPage::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::dropFocus(this);
    event->accept();
}
