/*
 * Lays out the whole page in the constructor: it lists the cards, puts the balance panel on top
 * and has buildCard turn each list entry into a grid cell. Sizes inside the body come from the
 * shared pointHub styles whatever the look, while colours, panels and the table that makes the
 * pages come from look_. A tap on a card goes through point_pages::open with the page stored for
 * it. The column count and the panel width are worked out once, so a later resize does not change
 * them here.
 */
#include "pages/game_point_center/game_center_point_page.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "kit/asset_picture.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "pages/game_point_center/point_pages.h"
#include "pages/origin_page_table.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using default_routes::Page;

namespace {

// Whether the session's player may withdraw: online deposit and withdrawal, and withdrawals, on.
bool mayWithdraw()
{
    // Both the user and its userInfo may be empty, so they are tested before the flags are read; a
    // missing one counts as not allowed.
    const std::optional<User>& user = AuthManager::instance().user();
    return user && user->userInfo && user->userInfo->onlineDepositWithdrawal && user->userInfo->withdrawalFlag;
}

}  // namespace

GameCeterPointPage::Look GameCeterPointPage::Look::origin()
{
    const auto& st = originStyles().pointHub;
    const ThemeManager& theme = ThemeManager::instance();
    // The theme's colours are read when this runs, so a Look kept across a theme change keeps the
    // old ones.
    return {
        .page = kit::variant(kit::layoutKit().styles().page,
                             [&theme, &st](kit::PageStyle& s) {
                                 s.background = theme.indexContentBgColor();
                                 s.bodyPadding = QMargins(st.sidePadding, st.topPadding, st.sidePadding, st.topPadding);
                             }),
        .panel = kit::variant(st.panel, [&theme](PointPanel::Look& l) { l.nickname = theme.amtNickNameColor(); }),
        .cardTitle = st.cardTitle,
        .makePage = origin_pages::makePage,
    };
}

GameCeterPointPage::GameCeterPointPage(const Look& look, QWidget* parent) : QWidget(parent), look_(look)
{
    const auto& st = originStyles().pointHub;
    // The cards are fixed now: the withdrawal card by the flags of this moment.
    pageInfoList_ = {
        {i18n("myWalletTitle"), QStringLiteral("wallet"), Page::wallet},
        {i18n("depositPointsTitle"), QStringLiteral("deposit"), Page::depositPoints},
    };
    // Stands between deposit and inquiry, giving seven cards instead of six and moving the later
    // ones on by one place.
    if (mayWithdraw())
        pageInfoList_.append({i18n("withdrawPointsTitle"), QStringLiteral("withdraw"), Page::withdrawPoints});
    pageInfoList_.append({
        {i18n("depositAndWithdrawalInquiryTitle"), QStringLiteral("rebates"), Page::pointRecord},
        {i18n("accountBindingTitle"), QStringLiteral("accountBinding"), Page::accountBinding},
        {i18n("trRecordTitle"), QStringLiteral("transactionRecord"), Page::transRecord},
        {i18n("betRecordTitle"), QStringLiteral("bettingHistory"), Page::betRecord},
    });

    page_ = kit::PageScaffold::filling(this, look_.page);
    page_->setTitle(i18n("gamePointCenterTitle"));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.gap);
    column->addWidget(buildAmtInfo(), 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    // Each holder keeps cardMargin free round its card, so two margins come off the spacing to
    // leave exactly the gap between neighbouring cards: a gap of 12 with a margin of 2 gives 2 + 8
    // + 2.
    grid->setSpacing(st.gap - 2 * st.cardMargin);
    const int perRow = columns();
    for (int i = 0; i < pageInfoList_.size(); ++i) {
        QWidget* card = buildCard(pageInfoList_.at(i));
        // Fills row by row: with four columns index 5 goes to row 1, column 1; with two, to row 2,
        // column 1.
        grid->addWidget(card, i / perRow, i % perRow);
    }
    for (int c = 0; c < perRow; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    page_->setBody(body);
}

// Made before it stands in the window: the window is the root navigator's.
int GameCeterPointPage::columns() const { return layout_util::isLayWidBig(layout_util::screenWidth(nullptr)) ? 4 : 2; }

QString GameCeterPointPage::nicknameText() const { return balance_->nickname(); }
QString GameCeterPointPage::balanceText() const { return balance_->balanceText(); }
QWidget* GameCeterPointPage::reconnectLink() const { return balance_->reconnectLink(); }

QWidget* GameCeterPointPage::buildAmtInfo()
{
    const auto& st = originStyles().pointHub;
    balance_ = new BalancePanel(look_.panel);
    // Leaves panelInset free at both sides; on a narrower screen the width stops at 0, as Qt takes
    // no negative size.
    balance_->setFixedSize(qMax(0, layout_util::screenWidth(nullptr) - 2 * st.panelInset), st.panelHeight);
    return balance_;
}

QWidget* GameCeterPointPage::buildCard(const PageInfo& info)
{
    const auto& st = originStyles().pointHub;
    // Copied, because the tap comes after the info reference has gone.
    const Page page = info.page;
    auto* holder = new QWidget;
    auto* margin = new QVBoxLayout(holder);
    margin->setContentsMargins(st.cardMargin, st.cardMargin, st.cardMargin, st.cardMargin);
    auto* card = new PointPanel(look_.panel, [this, page] { point_pages::open(this, look_.makePage, page); }, holder);
    margin->addWidget(card);
    // cards() hands out the tappable panels, not the holders that stand in the grid.
    cards_.append(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(6, 10, 6, 10);
    column->setSpacing(6);
    auto* picture = new kit::AssetPicture(QString::fromLatin1(st.picturePrefix) + info.imageKey + QStringLiteral(".png"), BoxFit::contain, card);
    picture->setFixedSize(st.pictureSize, st.pictureSize);
    // Presses pass through the picture, and through the title below, so a tap on either reaches
    // the card.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* title = new QLabel(info.title, card);
    kit::applyText(title, {.fontSize = st.titleSize, .color = look_.cardTitle});
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(title);
    holder->setAccessibleName(info.title);
    return holder;
}
