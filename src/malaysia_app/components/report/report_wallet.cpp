/*
 * Shows the wallet tab: a card with the total and two balances, and below it a stack that holds a
 * spinner, the provider list or a failure page. The figures come from a kit::WalletOverview, whose
 * walletsChanged signal refills the list model and whose changed signal runs showFigures to redraw
 * the card and pick the page. Taps on the collect button and the failure page's retry only start
 * work on the overview; what comes of it returns through the same signals. The list's delegate
 * paints each row itself and asks an image store for the logo while painting.
 */
#include "malaysia_app/components/report/report_wallet.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/dashed_line.h"
#include "flows/failure_handler.h"
#include "kit/list_view.h"
#include "flows/money/currency.h"
#include "flows/money/wallet_overview.h"
#include "kit/page_scaffold.h"
#include "kit/paint.h"
#include "kit/refresh_button.h"
#include "kit/spinner.h"
#include "kit/tappable.h"
#include "kit/text_label.h"
#include "kit/tile_images.h"
#include "malaysia_app/components/report/report_kit.h"
#include "engine/localization.h"
#include "malaysia_app/style/my_style.h"
#include "util/formatter.h"
#include "util/money_text.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QLabel* text(const QString& content, qreal size, QFont::Weight weight = QFont::Normal)
{
    const auto& st = myStyles().report.wallet;
    return kit::textLabel(content, {.fontSize = size, .weight = weight, .color = st.text});
}

// The round button beside the total.
kit::RefreshButton::Look collectLook()
{
    const auto& st = myStyles().report.wallet;
    return {.side = st.collectSide,
            .picture = QString::fromLatin1(st.collectIconPath),
            .pictureSize = st.collectIcon,
            .spinnerSize = st.collectSpinner,
            .mark = st.collectMark,
            .fill = st.collectFill};
}

// One balance row of the card: its picture, its fixed label, and the figure at the right end.
class BalanceRow : public QWidget {
public:
    BalanceRow(const char* iconPath, const QString& label, QWidget* parent = nullptr) : QWidget(parent)
    {
        const auto& st = myStyles().report.wallet;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* icon = new QLabel;
        icon->setFixedSize(st.balanceIcon, st.balanceIcon);
        const QString path = QString::fromLatin1(iconPath);
        // Without a path the fixed-size icon stays blank but keeps its place, so the labels of the
        // rows still line up.
        if (!path.isEmpty())
            icon->setPixmap(engine::assets::pixmap(path, icon->size(), devicePixelRatioF()));
        row->addWidget(icon);
        row->addWidget(text(label, st.balanceSize));
        row->addStretch(1);
        // Starts empty; showFigures fills it, and gameBalanceText and walletBalanceText read it
        // back.
        figure = text(QString(), st.balanceSize, QFont::Bold);
        row->addWidget(figure);
    }

    QLabel* figure;
};

}  // namespace

// The purple card: the total with the collect button, then the two balance rows.
class ReportWallet::Card : public QWidget {
public:
    explicit Card(ReportWallet* wallet) : QWidget(wallet)
    {
        const auto& st = myStyles().report.wallet;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(st.cardPadding);
        column->setSpacing(st.rowGap);

        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        head->addWidget(text(i18n("totalAmtTitle"), st.titleSize, QFont::Bold), 0, Qt::AlignBottom);
        head->addWidget(text(QStringLiteral("(") + kit::siteCurrency() + QStringLiteral(")"), st.currencySize), 0,
                        Qt::AlignBottom);
        QPointer<ReportWallet> owner = wallet;
        // The tap goes through a guarded pointer, so it does nothing once the wallet has been
        // destroyed.
        collect = new kit::RefreshButton(collectLook(), [owner] {
            if (owner)
                owner->recycleTapped();
        });
        head->addWidget(collect, 0, Qt::AlignVCenter);
        head->addStretch(1);
        column->addLayout(head);
        total = text(QString(), st.totalSize, QFont::Bold);
        column->addWidget(total);
        column->addWidget(new kit::DashedLine(st.dashes));
        main = new BalanceRow(st.mainIconPath, QStringLiteral("Wallet Balance"));
        column->addWidget(main);
        column->addWidget(new kit::DashedLine(st.dashes));
        game = new BalanceRow(st.gameIconPath, QStringLiteral("Game Balance"));
        column->addWidget(game);
    }

    kit::RefreshButton* collect;
    QLabel* total;
    BalanceRow* main;
    BalanceRow* game;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().report.wallet;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), st.cardRadius, st.cardRadius);
        p.fillPath(box, kit::onBox(kit::verticalGradient(st.cardFill), QRectF(rect())));
    }
};

// The provider wallets that have an amount; a wallet without one shows nothing at all.
class ReportWallet::ProviderModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setWallets(const QList<PluginWallet>& wallets)
    {
        // The whole list is replaced as a model reset, so indexes taken before it are no longer
        // valid.
        beginResetModel();
        shown_.clear();
        // The test is whether an amount is present, not whether it is above zero: a wallet with 0
        // stays in the list, one without a figure is left out. data() relies on this when it
        // dereferences the amount.
        for (const PluginWallet& wallet : wallets)
            if (wallet.amount)
                shown_.append(wallet);
        endResetModel();
    }
    // Does no range check, so `row` must be below rowCount().
    const PluginWallet& wallet(int row) const { return shown_[row]; }

    // A flat list has no children, hence 0 rows under a valid parent.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(shown_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= shown_.size())
            return {};
        const PluginWallet& wallet = shown_[index.row()];
        // The roles are shared with ProviderDelegate::paint and providerRows: title as display
        // text, amount as user data, logo address as decoration.
        if (role == Qt::DisplayRole)
            return wallet.title.value_or(QString());
        if (role == Qt::UserRole)
            return money_text::shortestDecimal(*wallet.amount);
        if (role == Qt::DecorationRole)
            return wallet.iconUrl();
        return {};
    }

private:
    QList<PluginWallet> shown_;
};

namespace {

// A provider row: the logo (an empty box while it loads or when it cannot), the title in at most
// two lines, the amount at the right end.
class ProviderDelegate : public QAbstractItemDelegate {
public:
    // The image store is borrowed, not owned, and must live as long as rows are painted; the
    // constructor of ReportWallet makes both under the list view.
    ProviderDelegate(kit::TileImages* images, QObject* parent) : QAbstractItemDelegate(parent), images_(images) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto& st = myStyles().report.wallet;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Trims 2 pixels above and below, so a row 40 high gets a ground of 36 and neighbouring
        // grounds stand 4 apart.
        const QRect cell = option.rect.adjusted(0, 2, 0, -2);
        QPainterPath ground;
        ground.addRoundedRect(QRectF(cell), 6, 6);
        painter->fillPath(ground, st.providerFill);

        const int side = st.providerLogo;
        // QRect's centre rounds down on an even height, and the + 1 makes up for it. With a cell
        // from y 2 to 37 and a logo of 30, the centre is 19 and the logo spans 5 to 34, with 3
        // pixels free on either side.
        const QRect logo(cell.left() + st.providerGap, cell.center().y() - side / 2 + 1, side, side);
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The picture is asked for in device pixels to stay sharp: a 30 pixel logo at a ratio of 2
        // is requested as 60 by 60. Until the answer is ready nothing is drawn in the box, and the
        // store's changed signal brings the next paint.
        const kit::TileImages::Answer answer =
            images_->get({index.data(Qt::DecorationRole).toString(), (QSizeF(logo.size()) * dpr).toSize(), BoxFit::contain, 0});
        if (answer.status == kit::TileImages::Status::ready) {
            // Back to logical pixels, because the painter scales by the device ratio again.
            const QSizeF shown = QSizeF(answer.image.size()) / dpr;
            painter->drawImage(QRectF(logo.center().x() - shown.width() / 2 + 0.5, logo.center().y() - shown.height() / 2 + 0.5,
                                      shown.width(), shown.height()),
                               answer.image);
        }

        kit::TextStyle look{.fontSize = st.providerSize, .color = st.text};
        painter->setFont(look.font());
        painter->setPen(look.color);
        const QString amount = index.data(Qt::UserRole).toString();
        // The amount is measured first and gets its full width; the title has to make do with what
        // is left.
        const int amountWidth = painter->fontMetrics().horizontalAdvance(amount);
        const QRect amountBox(cell.right() - st.providerGap - amountWidth, cell.top(), amountWidth, cell.height());
        painter->drawText(amountBox, Qt::AlignVCenter | Qt::AlignRight, amount);
        // With a cell from x 0 to 299, gaps of 10, a logo of 30 and an amount 50 wide, the logo
        // ends at 39, the amount starts at 239 and the title gets 180 pixels from 49. A very long
        // amount would make the width negative, so it stops at 0.
        const QRect titleBox(logo.right() + st.providerGap, cell.top(),
                             qMax(0, amountBox.left() - st.providerGap - logo.right() - st.providerGap), cell.height());
        painter->drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                          twoLines(painter->fontMetrics(), index.data(Qt::DisplayRole).toString(), titleBox.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, myStyles().report.wallet.providerRow}; }

private:
    // The title in at most two lines, the second cut with an ellipsis.
    static QString twoLines(const QFontMetrics& metrics, const QString& title, int width)
    {
        // A title that fits on one line is returned as it is, and so is any title when there is no
        // width to fit it to.
        if (width <= 0 || metrics.horizontalAdvance(title) <= width)
            return title;
        // Counts how many leading characters fit on the first line.
        int fit = 0;
        while (fit < title.size() && metrics.horizontalAdvance(title.left(fit + 1)) <= width)
            ++fit;
        // The search starts at the first character that did not fit, so a space right there still
        // counts. For "Green Apple Tree" with 8 characters fitting, the space at 5 gives "Green"
        // and "Apple Tree"; with 11 fitting, the space at 11 gives "Green Apple" and "Tree".
        const int space = title.lastIndexOf(QLatin1Char(' '), fit);
        // With no space, or only a leading one, the title is broken inside the word where the
        // width ran out.
        const int breakAt = space > 0 ? space : fit;
        return title.left(breakAt).trimmed() + QLatin1Char('\n')
               + metrics.elidedText(title.mid(breakAt).trimmed(), Qt::ElideRight, width);
    }

    kit::TileImages* images_;
};

}  // namespace

ReportWallet::ReportWallet(QWidget* parent)
    : QWidget(parent), overview_(new kit::WalletOverview(this, {.showCollectFailures = true}))
{
    const auto& st = myStyles().report.wallet;
    // The style's height excludes the margin, so a height of 500 with a margin of 20 makes the tab
    // 540 high.
    setFixedHeight(st.height + 2 * st.margin);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(st.margin, st.margin, st.margin, st.margin);
    column->setSpacing(st.listTop);
    card_ = new Card(this);
    column->addWidget(card_);

    auto* below = new QWidget;
    // The order of the pages matters: showFigures picks the spinner as index 0 and the list as
    // index 1, so a new page belongs after these two.
    below_ = new QStackedLayout(below);
    auto* spinnerBox = new QWidget;
    auto* spinnerLine = new QVBoxLayout(spinnerBox);
    loadingSpinner_ = new kit::Spinner(st.text, st.loadingSpinner, st.loadingStroke);
    spinnerLine->addWidget(loadingSpinner_, 0, Qt::AlignCenter);
    below_->addWidget(spinnerBox);

    providers_ = new kit::ListView;
    kit::GridGeometry rows;
    rows.rowHeight = st.providerRow;
    providers_->setGridGeometry(rows);
    auto* images = new kit::TileImages(providers_);
    model_ = new ProviderModel(providers_);
    providers_->setModel(model_);
    providers_->setItemDelegate(new ProviderDelegate(images, providers_));
    // The delegate only asks for logos while painting, so without this repaint a logo that arrives
    // later would not appear until something else redrew the list.
    connect(images, &kit::TileImages::changed, providers_, [this] { providers_->viewport()->update(); });
    below_->addWidget(providers_);
    failed_ = kit::PageScaffold::forPart(my_style::styleSet().page);
    failed_->setObjectName(QStringLiteral("walletLoadFailed"));
    below_->addWidget(failed_);
    column->addWidget(below, 1);

    // Connected before load() below, so that no signal of the first load is missed.
    connect(overview_, &kit::WalletOverview::walletsChanged, this, [this] { model_->setWallets(overview_->wallets()); });
    connect(overview_, &kit::WalletOverview::changed, this, &ReportWallet::showFigures);
    connect(overview_, &kit::WalletOverview::settled, this, &ReportWallet::settled);
    // Fills the card and picks a page before the overview has reported anything; it needs the
    // card, the stack and the failure page made above.
    showFigures();
    overview_->load();
}

ReportWallet::~ReportWallet() = default;

// A wallet without an amount counts as 0: amounts of 12.5, none and 7.5 add up to 20, and an empty
// list gives 0.
double ReportWallet::getAllGameAmount(const QList<PluginWallet>& wallets)
{
    double total = 0;
    for (const PluginWallet& wallet : wallets)
        total += wallet.amount.value_or(0);
    return total;
}

// A missing amount is treated as 0, and an empty result of the formatter becomes "0", so a figure
// always follows the currency prefix.
QString ReportWallet::balanceText(std::optional<double> amount)
{
    const QString figure = formatter::formatAmountToStr(amount.value_or(0));
    return kit::currencyPrefix(QStringLiteral("  ")) + (figure.isEmpty() ? QStringLiteral("0") : figure);
}

// Returns the label's text exactly as set by showFigures, with the currency prefix and the
// trailing space.
QString ReportWallet::totalText() const
{
    return card_->total->text();
}

QString ReportWallet::walletBalanceText() const
{
    return card_->main->figure->text();
}

QString ReportWallet::gameBalanceText() const
{
    return card_->game->figure->text();
}

// Read through the model's roles, so it lists what the tab shows: wallets without an amount are
// absent here although wallets() still has them.
QList<QPair<QString, QString>> ReportWallet::providerRows() const
{
    QList<QPair<QString, QString>> rows;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row);
        rows.append({index.data(Qt::DisplayRole).toString(), index.data(Qt::UserRole).toString()});
    }
    return rows;
}

QWidget* ReportWallet::collectButton() const
{
    return card_->collect;
}

const QList<PluginWallet>& ReportWallet::wallets() const { return overview_->wallets(); }
std::optional<double> ReportWallet::mainAmount() const { return overview_->mainAmount(); }
bool ReportWallet::isLoading() const { return overview_->isLoading(); }
bool ReportWallet::isCollecting() const { return overview_->isCollecting(); }

void ReportWallet::showFigures()
{
    // Done ahead of the failure branch, so the button follows the collecting state there too.
    card_->collect->setBusy(overview_->isCollecting());
    if (overview_->loadFailed()) {
        // Nothing was read: a zero here would read as money gone.
        card_->total->setText(kit::currencyPrefix() + QStringLiteral("-- "));
        card_->main->figure->setText(kit::currencyPrefix(QStringLiteral("  ")) + QStringLiteral("--"));
        card_->game->figure->setText(kit::currencyPrefix(QStringLiteral("  ")) + QStringLiteral("--"));
        // The retry only starts a new load; the page changes when the overview next signals and
        // this method runs again.
        failed_->showFailed(overview_->failureText(), [this] { overview_->load(); });
        below_->setCurrentWidget(failed_);
        return;
    }
    const std::optional<double> main = overview_->mainAmount();
    card_->total->setText(kit::currencyPrefix() + formatter::formatAmountToStr(main) + QLatin1Char(' '));
    card_->main->figure->setText(balanceText(main));
    card_->game->figure->setText(balanceText(gameTotal()));
    // Also leads away from the failure page once loadFailed() no longer holds.
    below_->setCurrentIndex(overview_->isLoading() ? 0 : 1);
}

// Updates nothing itself: the button turns busy when the overview signals a change and showFigures
// reads isCollecting().
void ReportWallet::recycleTapped()
{
    overview_->collect();
}
