/*
 * Shows the player's main balance and a grid of provider balances, both read from one
 * kit::WalletOverview that loads and collects them. The constructor builds the widgets once,
 * connects the overview's signals and then starts the first load. From there the overview drives
 * the page: its changed signal redraws the centre amount, the busy marks and the failed view, and
 * walletsChanged rebuilds the provider cells. Taps go the other way, from the collect button into
 * the overview and from the shortcuts to pages made by the look's makePage.
 */
#include "pages/wallet_page.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/network_image.h"
#include "engine/svg_view.h"
#include "kit/asset_picture.h"
#include "kit/layout_kit.h"
#include "kit/lines_label.h"
#include "flows/money/currency.h"
#include "flows/money/wallet_overview.h"
#include "kit/page_scaffold.h"
#include "kit/paint.h"
#include "kit/refresh_button.h"
#include "kit/spinner.h"
#include "kit/tappable.h"
#include "kit/text_label.h"
#include "pages/game_point_center/point_pages.h"
#include "pages/origin_page_table.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"
#include "util/money_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>


namespace {

QLabel* text(const QString& content, qreal size, QWidget* parent, QFont::Weight weight = QFont::Normal)
{
    return kit::textLabel(content, {.fontSize = size, .weight = weight, .color = originStyles().pointWallet.ink}, parent);
}

// "(MYR)"; "()" without site information.
QString bracketedCurrency() { return QStringLiteral("(") + kit::siteCurrency() + QStringLiteral(")"); }

// A picture over a caption that runs an action when tapped (the deposit and withdrawal buttons).
class Shortcut : public kit::Tappable<QWidget> {
public:
    Shortcut(const QString& icon, const QString& caption, std::function<void()> onTap, QWidget* parent)
        : kit::Tappable<QWidget>(std::move(onTap), parent)
    {
        const auto& st = originStyles().pointWallet;
        // The width is fixed so that a long caption wraps under the picture instead of widening
        // the shortcut and squeezing the lines beside it.
        setFixedWidth(st.shortcutWidth);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(st.smallGap);
        auto* picture = new engine::SvgView(icon, this);
        picture->setTint(st.ink);
        picture->setFixedSize(st.shortcutIcon, st.shortcutIcon);
        // The picture and the caption let mouse events through, so a tap on either lands on the
        // Shortcut itself, which holds the action.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        auto* label = text(caption, st.shortcutSize, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(label);
    }
};

// One provider wallet: its logo and title, its balance under them.
class ProviderCard : public QWidget {
public:
    // Needs a wallet whose amount is set, because the amount is dereferenced below without a test;
    // showProviders() makes a card only for such a wallet.
    ProviderCard(const PluginWallet& wallet, int screenWidth, QWidget* parent) : QWidget(parent)
    {
        const auto& st = originStyles().pointWallet;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(st.cardPadding, st.cardPadding, st.cardPadding, st.cardPadding);
        column->setSpacing(st.smallGap);
        auto* row = new QHBoxLayout;
        row->setSpacing(st.smallGap);
        auto* logo = new engine::NetworkImage(QUrl(wallet.iconUrl()), BoxFit::contain, this);
        logo->setFixedSize(st.logoSize, st.logoSize);
        logo->setCornerRadius(st.logoRadius);
        row->addWidget(logo);
        auto* title = new kit::LinesLabel(wallet.title.value_or(QString()), 2, this);
        title->setObjectName(QStringLiteral("providerTitle"));
        kit::applyText(title, {.fontSize = st.cardTitleSize, .color = st.ink});
        title->setAlignment(Qt::AlignCenter);
        title->setMinimumWidth(st.cardTitleMin);
        // The title may take a sixth of the screen, but the cap never falls below the minimum
        // width set above. A screen of 1200 gives a cap of 200 (or cardTitleMin if that is
        // larger).
        title->setMaximumWidth(qMax(st.cardTitleMin, screenWidth / 6));
        row->addWidget(title, 1);
        column->addLayout(row);
        amount_ = text(money_text::shortestDecimal(*wallet.amount), st.cardAmountSize, this);
        amount_->setObjectName(QStringLiteral("balance"));
        column->addWidget(amount_);
    }

    QString balanceText() const { return amount_->text(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().pointWallet;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::outlineRounded(p, rect(), st.cardRadius, st.cardEdge, st.box);
    }

private:
    QLabel* amount_;
};

}  // namespace

// A white rounded box, 700 wide on a wide screen, else as wide as the page.
class WalletPage::Box : public QWidget {
public:
    Box(bool wide, QWidget* parent) : QWidget(parent)
    {
        if (wide)
            setFixedWidth(kit::layoutKit().styles().page.wideContentWidth);
        else
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().pointWallet;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::fillRounded(p, rect(), st.boxRadius, st.box);
    }
};

namespace {

// The small outlined square beside the centre wallet.
kit::RefreshButton::Look collectLook()
{
    const auto& st = originStyles().pointWallet;
    return {.side = st.iconSize,
            .picture = QString::fromLatin1(st.collectPicture),
            .pictureSize = st.collectIcon,
            .spinnerSize = st.collectIcon,
            .mark = st.control,
            .border = st.control,
            .radius = st.collectRadius};
}

}  // namespace

WalletPage::Look WalletPage::Look::origin()
{
    const auto& st = originStyles().pointWallet;
    // The shared page style is const, so the background and padding are changed on a variant of
    // it. withdrawButton is not named here and keeps its default of true.
    return {
        .page = kit::variant(kit::layoutKit().styles().page,
                             [&st](kit::PageStyle& s) {
                                 s.background = st.page;
                                 s.bodyPadding = QMargins(0, st.boxGap, 0, st.boxGap);
                             }),
        .makePage = origin_pages::makePage,
    };
}

WalletPage::WalletPage(const Look& look, QWidget* parent)
    : QWidget(parent), overview_(new kit::WalletOverview(this, {.showCollectFailures = false}))
{
    const auto& st = originStyles().pointWallet;
    page_ = kit::PageScaffold::filling(this, look.page);
    page_->setTitle(i18n("myWalletTitle"));

    // Made before it stands in the window: the window is the root navigator's.
    const bool wide = layout_util::isLayWidBig(layout_util::screenWidth(nullptr));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.boxGap);

    // The summary: the title, the player, the centre wallet with the collect button, its amount;
    // the deposit and withdrawal buttons at the right.
    auto* summary = new Box(wide, body);
    summary->setFixedHeight(st.summaryHeight);
    auto* summaryRow = new QHBoxLayout(summary);
    summaryRow->setContentsMargins(st.boxPadding, st.smallGap, st.boxPadding, st.smallGap);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(st.smallGap);
    // The trailing space is part of the label's text because titleText() joins this label and the
    // currency label directly: a title "Total" with "(MYR)" reads "Total (MYR)".
    title_ = text(i18n("totalAmtTitle") + QLatin1Char(' '), st.titleSize, summary, QFont::Bold);
    currency_ = text(bracketedCurrency(), st.smallSize, summary);
    titleRow->addWidget(title_, 0, Qt::AlignBottom);
    titleRow->addWidget(currency_, 0, Qt::AlignBottom);
    titleRow->addStretch(1);
    lines->addLayout(titleRow);
    const std::optional<User>& user = AuthManager::instance().user();
    // Reads as nickname and account, for example "Ann (ann01)", and stays empty without a user. It
    // is filled only here, so a later change of the user does not show on an open page.
    user_ = text(user ? user->nickname + QStringLiteral(" (") + user->account + QStringLiteral(")") : QString(),
                 st.lineSize, summary);
    lines->addWidget(user_);
    auto* walletRow = new QHBoxLayout;
    walletRow->setSpacing(st.smallGap);
    auto* walletIcon = new kit::AssetPicture(QString::fromLatin1(st.walletIcon), BoxFit::contain, summary);
    walletIcon->setFixedSize(st.iconSize, st.iconSize);
    walletRow->addWidget(walletIcon);
    walletRow->addWidget(text(i18n("centerWalletTitle"), st.lineSize, summary));
    collect_ = new kit::RefreshButton(collectLook(), [this] { recycleTapped(); }, summary);
    walletRow->addWidget(collect_);
    walletRow->addStretch(1);
    lines->addLayout(walletRow);
    // Starts empty; showFigures() writes the amount once the overview has one.
    amount_ = text(QString(), st.amountSize, summary, QFont::Bold);
    lines->addWidget(amount_);
    summaryRow->addLayout(lines, 1);
    // Both shortcuts depend on the site version, so a look with withdrawButton set still gets no
    // withdrawal button on another version, and withdraw_ stays nullptr.
    if (AuthManager::instance().app().siteVersion == SiteVersion::version2) {
        // makePage is copied into the closures because they run at a later tap, when `look` may be
        // gone: the one-argument constructor passes a temporary Look. Capturing `look` by
        // reference would leave the taps with a dangling reference.
        const auto opens = [this, make = look.makePage](default_routes::Page page) {
            return [this, make, page] { point_pages::open(this, make, page); };
        };
        deposit_ = new Shortcut(QString::fromLatin1(st.depositIcon), i18n("depositPointsTitle"),
                                opens(default_routes::Page::depositPoints), summary);
        summaryRow->addWidget(deposit_, 0, Qt::AlignVCenter);
        if (look.withdrawButton) {
            withdraw_ = new Shortcut(QString::fromLatin1(st.withdrawIcon), i18n("withdrawPointsTitle"),
                                     opens(default_routes::Page::withdrawPoints), summary);
            summaryRow->addWidget(withdraw_, 0, Qt::AlignVCenter);
        }
    }
    // A wide box has a fixed width and is centred in the column. A narrow one gets no alignment,
    // since any horizontal alignment would hold it at its size hint instead of letting it fill the
    // page's width.
    column->addWidget(summary, 0, wide ? Qt::AlignHCenter : Qt::Alignment());

    // The details: the heading, then a spinner while loading or the provider cards.
    auto* details = new Box(wide, body);
    auto* detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(st.boxPadding, st.boxPadding, st.boxPadding, st.boxPadding);
    detailColumn->setSpacing(st.boxGap);
    detailColumn->addWidget(text(i18n("walletDetailsTitle"), st.headingSize, details));
    spinner_ = new kit::Spinner(st.control, st.spinnerSide, st.spinnerStroke, details);
    detailColumn->addWidget(spinner_, 0, Qt::AlignHCenter);
    // Shares the column with the spinner; showFigures() shows exactly one of the two. The cells
    // come from showProviders(), so the grid is empty until the first wallets arrive.
    grid_ = new QWidget(details);
    auto* gridLayout = new QGridLayout(grid_);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(st.cardGap);
    detailColumn->addWidget(grid_);
    column->addWidget(details, 0, wide ? Qt::AlignHCenter : Qt::Alignment());
    page_->setBody(body);

    // The connections are made before load() so that no signal sent during that call is missed.
    // The last one passes the overview's settled signal straight on as the page's own.
    connect(overview_, &kit::WalletOverview::changed, this, &WalletPage::showFigures);
    connect(overview_, &kit::WalletOverview::walletsChanged, this, &WalletPage::showProviders);
    connect(overview_, &kit::WalletOverview::settled, this, &WalletPage::settled);
    // Brings the widgets in line with the overview before anything has loaded. It touches the
    // amount, the collect button, the spinner, the grid and the scaffold, so it must stay after
    // all of them are made.
    showFigures();
    overview_->load();
}

WalletPage::~WalletPage() = default;

bool WalletPage::isLoading() const { return overview_->isLoading(); }
bool WalletPage::isCollecting() const { return overview_->isCollecting(); }

void WalletPage::recycleTapped()
{
    overview_->collect();
}

// The width is read again at each call, so the next refill of the grid follows a resized window,
// while the boxes keep the width chosen in the constructor.
int WalletPage::columns() const { return layout_util::isLayWidBig(layout_util::screenWidth(nullptr)) ? 4 : 3; }

QString WalletPage::centreAmountText() const { return amount_->text(); }
QString WalletPage::titleText() const { return title_->text() + currency_->text(); }
QString WalletPage::userText() const { return user_->text(); }
QWidget* WalletPage::collectButton() const { return collect_; }

// Safe to call at any time after construction, as it sets everything from the overview's present
// state. The failed view is given a callback that loads again; once loadFailed() is false, the
// next call here brings the content back, and showContent() is skipped when the content already
// stands.
void WalletPage::showFigures()
{
    // An amount that is not known yet gives an empty line, not a zero. A known one is followed
    // directly by the currency: 100 on a MYR site shows "100.0(MYR)".
    const std::optional<double> centre = overview_->mainAmount();
    amount_->setText(centre ? money_text::shortestDecimal(*centre) + bracketedCurrency() : QString());
    collect_->setBusy(overview_->isCollecting());
    spinner_->setVisible(overview_->isLoading());
    grid_->setVisible(!overview_->isLoading());
    // A load that failed before any figure was read leaves nothing true to show: an empty wallet
    // would read as money gone.
    if (overview_->loadFailed())
        page_->showFailed(overview_->failureText(), [this] { overview_->load(); });
    else if (page_->state() != kit::PageScaffold::State::Content)
        page_->showContent();
}

QString WalletPage::providerBalance(int index) const
{
    // value() gives nullptr for an index outside the list, and the cast gives nullptr for the
    // plain widget of an empty cell, so both end as "". ProviderCard has no Q_OBJECT, which rules
    // out qobject_cast.
    const auto* card = dynamic_cast<const ProviderCard*>(cells_.value(index));
    return card ? card->balanceText() : QString();
}

void WalletPage::showProviders()
{
    // The static cast relies on the constructor having given grid_ a QGridLayout.
    auto* layout = static_cast<QGridLayout*>(grid_->layout());
    // Deleting a widget also takes it out of its layout, so the grid is empty afterwards. The list
    // must be cleared with it, or it would keep dead pointers; for the same reason, pointers got
    // from providerCells() do not outlive a refill.
    qDeleteAll(cells_);
    cells_.clear();
    const QList<PluginWallet>& wallets = overview_->wallets();
    const int perRow = columns();
    const int screen = layout_util::screenWidth(nullptr);
    for (int i = 0; i < wallets.size(); ++i) {
        const PluginWallet& wallet = wallets.at(i);
        // A wallet without a balance keeps its cell, empty.
        QWidget* cell = wallet.amount ? static_cast<QWidget*>(new ProviderCard(wallet, screen, grid_)) : new QWidget(grid_);
        // Fills row by row: with 3 columns, wallet 4 (counted from 0) goes to row 1, column 1;
        // with 4 columns it goes to row 1, column 0.
        layout->addWidget(cell, i / perRow, i % perRow);
        // Empty cells are appended too, so a cell's index equals its wallet's index, which
        // providerBalance() depends on.
        cells_.append(cell);
    }
    // Every column gets the same stretch, even one without a cell, so two wallets in a grid of 3
    // columns take about a third of the width each and do not spread over the whole row.
    for (int column = 0; column < perRow; ++column)
        layout->setColumnStretch(column, 1);
}
