#include "pages/game_point_center/game_center_point_page.h"

#include "component/amt_level_progress.h"
#include "component/game_point_center/game_point_style.h"
#include "engine/localization.h"
#include "kit/asset_picture.h"
#include "kit/layout_kit.h"
#include "kit/money/currency.h"
#include "kit/page_scaffold.h"
#include "networking/socket_io_connect.h"
#include "pages/game_point_center/point_pages.h"
#include "pages/origin_routes.h"
#include "services/auth_manager.h"
#include "util/formatter.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace gp = game_point_style;
namespace st = game_point_style::hub;

using default_routes::Page;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

// Whether the session's player may withdraw: online deposit and withdrawal, and withdrawals, on.
bool mayWithdraw()
{
    const std::optional<User>& user = AuthManager::instance().user();
    return user && user->userInfo && user->userInfo->onlineDepositWithdrawal && user->userInfo->withdrawalFlag;
}

// A label that runs an action on a tap.
class TapLabel : public QLabel {
public:
    TapLabel(const QString& text, std::function<void()> onTap, QWidget* parent) : QLabel(text, parent), onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

const bool plugged = (origin_routes::setPage(Page::gamePointCentre, [] { return new GameCeterPointPage; }), true);

}  // namespace

// The look the top panel and the cards share: rounded, a thin dark border, a faint white shadow
// and a blue gradient that darkens towards the bottom; a card runs its action when tapped.
class GameCeterPointPage::Panel : public QWidget {
public:
    explicit Panel(QWidget* parent, std::function<void()> onTap = {}) : QWidget(parent), onTap_(std::move(onTap))
    {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(c(origin_palette::hubShadow));
        shadow->setOffset(0, 1);
        shadow->setBlurRadius(2);
        setGraphicsEffect(shadow);
        if (onTap_)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(c(origin_palette::hubEdge), 1));
        p.setBrush(QBrush(st::fill()));
        p.drawRoundedRect(box, st::radius, st::radius);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (onTap_ && rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

GameCeterPointPage::GameCeterPointPage(QWidget* parent) : QWidget(parent)
{
    // The cards are fixed now: the withdrawal card by the flags of this moment.
    pageInfoList_ = {
        {i18n("myWalletTitle"), QStringLiteral("wallet"), Page::wallet},
        {i18n("depositPointsTitle"), QStringLiteral("deposit"), Page::depositPoints},
    };
    if (mayWithdraw())
        pageInfoList_.append({i18n("withdrawPointsTitle"), QStringLiteral("withdraw"), Page::withdrawPoints});
    pageInfoList_.append({
        {i18n("depositAndWithdrawalInquiryTitle"), QStringLiteral("rebates"), Page::pointRecord},
        {i18n("accountBindingTitle"), QStringLiteral("accountBinding"), Page::accountBinding},
        {i18n("trRecordTitle"), QStringLiteral("transactionRecord"), Page::transRecord},
        {i18n("betRecordTitle"), QStringLiteral("bettingHistory"), Page::betRecord},
    });

    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [](kit::PageStyle& s) {
        s.background = ThemeManager::instance().indexContentBgColor();
        s.bodyPadding = QMargins(st::sidePadding, st::topPadding, st::sidePadding, st::topPadding);
    });
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    page_ = new kit::PageScaffold(look, this);
    page_->setTitle(i18n("gamePointCenterTitle"));
    fill->addWidget(page_);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st::gap);
    column->addWidget(buildAmtInfo(), 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    grid->setSpacing(st::gap - 2 * st::cardMargin);
    const int perRow = columns();
    for (int i = 0; i < pageInfoList_.size(); ++i) {
        QWidget* card = buildCard(pageInfoList_.at(i));
        grid->addWidget(card, i / perRow, i % perRow);
    }
    for (int c = 0; c < perRow; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    page_->setBody(body);
}

// Made before it stands in the window: the window is the root navigator's.
int GameCeterPointPage::columns() const { return layout_util::isLayWidBig(layout_util::screenWidth(nullptr)) ? 4 : 2; }

QString GameCeterPointPage::nicknameText() const { return static_cast<QLabel*>(nickname_)->text(); }

QString GameCeterPointPage::balanceText() const
{
    return balance_ ? balance_->property("currency").toString() + static_cast<QLabel*>(balance_)->text() : QString();
}

QWidget* GameCeterPointPage::buildAmtInfo()
{
    const ThemeManager& theme = ThemeManager::instance();
    auto* panel = new Panel(nullptr);
    panel->setFixedSize(qMax(0, layout_util::screenWidth(nullptr) - 2 * st::panelInset), st::panelHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(st::gap, 0, st::gap, 0);
    row->setSpacing(st::gap);
    row->addStretch(1);
    row->addWidget(new AmtLevelProgress(st::levelSize, panel), 0, Qt::AlignVCenter);

    auto* info = new QWidget(panel);
    info->setFixedHeight(st::infoHeight);
    auto* lines = new QVBoxLayout(info);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    const std::optional<User>& user = AuthManager::instance().user();
    QString nickname;
    if (user && user->userInfo)
        nickname = user->userInfo->nickname.value_or(QString());
    auto* name = new QLabel(nickname, info);
    name->setTextFormat(Qt::PlainText);
    kit::applyText(name, {.fontSize = st::nicknameSize, .color = theme.amtNickNameColor()});
    nickname_ = name;
    lines->addWidget(name, 0, Qt::AlignLeft);
    const std::optional<double> balance = AuthManager::instance().balance();
    if (!balance) {
        auto* link = new TapLabel(QStringLiteral("Tap to Reconnect"),
                                  [] { SocketIOConnect::instance().disconnectAndReconnect(true); }, info);
        kit::applyText(link, {.fontSize = 14, .weight = QFont::Bold, .color = theme.amtAmtColor(), .underline = true});
        reconnect_ = link;
        lines->addWidget(link, 0, Qt::AlignLeft);
    } else {
        auto* amountRow = new QHBoxLayout;
        amountRow->setSpacing(0);
        auto* currency = new QLabel(kit::siteCurrency() + QLatin1Char(' '), info);
        kit::applyText(currency, {.fontSize = st::amountSize, .color = theme.amtAmtColor()});
        auto* amount = new QLabel(formatter::formatAmountToStr(balance), info);
        kit::applyText(amount, {.fontSize = st::amountSize, .weight = QFont::Bold, .color = theme.amtAmtColor()});
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amountRow->addWidget(currency);
        amountRow->addWidget(amount);
        amountRow->addStretch(1);
        lines->addLayout(amountRow);
        // What reads as the balance: the currency and the figure together.
        amount->setObjectName(QStringLiteral("balance"));
        balance_ = amount;
        amount->setProperty("currency", currency->text());
    }
    lines->addStretch(1);
    row->addWidget(info, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return panel;
}

QWidget* GameCeterPointPage::buildCard(const PageInfo& info)
{
    const Page page = info.page;
    auto* holder = new QWidget;
    auto* margin = new QVBoxLayout(holder);
    margin->setContentsMargins(st::cardMargin, st::cardMargin, st::cardMargin, st::cardMargin);
    auto* card = new Panel(holder, [this, page] { point_pages::open(this, page); });
    margin->addWidget(card);
    cards_.append(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(6, 10, 6, 10);
    column->setSpacing(6);
    auto* picture = new kit::AssetPicture(st::picture(info.imageKey), BoxFit::contain, card);
    picture->setFixedSize(st::pictureSize, st::pictureSize);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* title = new QLabel(info.title, card);
    kit::applyText(title, {.fontSize = st::titleSize, .color = c(origin_palette::white)});
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(title);
    holder->setAccessibleName(info.title);
    return holder;
}
