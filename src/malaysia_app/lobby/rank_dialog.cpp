/*
 * Draws the leader board: a title band, a strip of platform tabs and the winners' lines. RankBoard
 * joins these to a kit::LeaderBoardModel and redraws only from its signals: new platforms rebuild
 * the tabs, a new selection re-marks them, and new rows replace every RankRow. RankDialog wraps a
 * board in the titled dialog, takes the model over and starts its loading, which must come after
 * the board has connected its signals.
 */
#include "malaysia_app/lobby/rank_dialog.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/tab_strip.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"
#include "my_app.h"
#include "util/constants.h"
#include "util/rank_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The size is in pixels, not points, to match the style's measures; without a family the
// application's default one is used.
QFont pixelFont(int size, QFont::Weight weight = QFont::Normal, const char* family = nullptr)
{
    QFont font;
    if (family)
        font.setFamily(QString::fromLatin1(family));
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

// The band at the top: the light picture with the day's title over it.
class Band : public QWidget {
public:
    explicit Band(QWidget* parent) : QWidget(parent)
    {
        const auto& rs = myStyles().lobby.rank;
        setFixedHeight(rs.bandHeight);
        kit::OutlinedText::Options options = my_style::goldText(rs.bandTextSize);
        // One line with an ellipsis, so a long translated title cannot outgrow the fixed height of
        // the band.
        options.maxLines = 1;
        options.overflow = kit::TextOverflow::ellipsis;
        title_ = new kit::OutlinedText(i18n("brulDailyRankingTitle"), options, this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The title's height is asked for at the present width, then the title is centred by it.
        const int h = title_->heightForWidth(width());
        title_->setGeometry(0, (height() - h) / 2, width(), h);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched over the whole band whatever its own proportions; if it does not load, the
        // title stands alone.
        const QPixmap light = engine::assets::pixmap(QStringLiteral("assets/brul/menu/rank/rank_light.png"));
        if (!light.isNull())
            p.drawPixmap(rect(), light);
    }

private:
    kit::OutlinedText* title_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

RankRow::RankRow(int rank, const LeaderBoard& entry, bool alternate, bool withDate, QWidget* parent)
    : QWidget(parent),
      rank_(rank),
      // An absent account is masked like an empty one.
      name_(rank_util::secretName(entry.userAccount.value_or(QString()))),
      payout_(entry.payout.value_or(QString())),
      date_(withDate ? entry.openday.value_or(QString()) : QString()),
      alternate_(alternate),
      withDate_(withDate)
{
    const auto& rs = myStyles().lobby.rank;
    // The same choice as in sizeHint(): a line with a date is given its own height, as it holds
    // two lines of text.
    setFixedHeight(withDate_ ? rs.datedRowHeight : rs.rowHeight);
}

QString RankRow::medalAsset() const
{
    return rank_util::medalAsset(rank_);
}

// Empty when the rank has no number to show, so a caller cannot tell that case from an empty
// number; paintEvent() asks rank_util itself for that reason.
QString RankRow::medalNumber() const
{
    return rank_util::medalNumber(rank_).value_or(QString()).trimmed();
}

QSize RankRow::sizeHint() const
{
    const auto& rs = myStyles().lobby.rank;
    return QSize(rs.width, withDate_ ? rs.datedRowHeight : rs.rowHeight);
}

// Painted from left to right in room but not in order: the payout is measured and drawn before the
// name, because the name gets only the width the payout leaves.
void RankRow::paintEvent(QPaintEvent*)
{
    const auto& rs = myStyles().lobby.rank;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), alternate_ ? rs.rowAlternate : rs.row);

    const QRect medal(rs.rowPadding, (height() - rs.medal) / 2, rs.medal, rs.medal);
    const QPixmap picture = engine::assets::pixmap(medalAsset(), medal.size(), devicePixelRatioF());
    if (!picture.isNull()) {
        const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
        // QRect::center() gives a whole pixel, and the half added reaches that pixel's middle: a
        // medal of 25 at x 10 has its centre at 22 and its true middle at 22.5.
        p.drawPixmap(QRectF(medal.center().x() - size.width() / 2 + 0.5, medal.center().y() - size.height() / 2 + 0.5,
                            size.width(), size.height()),
                     picture, QRectF(picture.rect()));
    }
    // Drawn over the medal, and only for ranks that have a number.
    if (const std::optional<QString> number = rank_util::medalNumber(rank_)) {
        p.setFont(pixelFont(rs.numberSize, QFont::Bold, rs.numberFamily));
        p.setPen(QColor::fromRgba(my_palette::white));
        p.drawText(medal, Qt::AlignCenter, number->trimmed());
    }

    const int textLeft = medal.right() + 1 + rs.medalGap;
    const QRect text(textLeft, 0, width() - textLeft - rs.rowPadding, height());
    p.setPen(QColor::fromRgba(my_palette::white));
    p.setFont(pixelFont(rs.nameSize));
    const QFontMetrics nameMetrics(p.font());
    // This bold font stays set until the payout is drawn, so the text is measured and painted
    // alike.
    p.setFont(pixelFont(rs.nameSize, QFont::Bold));
    const QFontMetrics payoutMetrics(p.font());
    // The payout takes its own width plus a spare pixel, but at most half the text's room: of 200,
    // a payout of 130 gets 100. It is then shortened at its left, which keeps the last digits.
    const int payoutWidth = qMin(payoutMetrics.horizontalAdvance(payout_) + 1, text.width() / 2);
    p.setPen(rs.payout);
    p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, payoutMetrics.elidedText(payout_, Qt::ElideLeft, payoutWidth));
    p.setFont(pixelFont(rs.nameSize));
    p.setPen(QColor::fromRgba(my_palette::white));
    // With 200 of room, a payout of 60 and a gap of 8, the name has 132 before it is shortened.
    const QRect left = text.adjusted(0, 0, -payoutWidth - rs.medalGap, 0);
    const QString name = nameMetrics.elidedText(name_, Qt::ElideRight, left.width());
    if (!withDate_) {
        p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, name);
        return;
    }
    // The name just above the middle, the date just under it.
    p.drawText(left.adjusted(0, 0, 0, -height() / 2), Qt::AlignLeft | Qt::AlignBottom, name);
    p.setFont(pixelFont(rs.dateSize));
    p.setPen(rs.date);
    p.drawText(left.adjusted(0, height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QFontMetrics(p.font()).elidedText(date_, Qt::ElideRight, left.width()));
}

// ---------------------------------------------------------------------------------------------

RankTab::RankTab(const LeaderBoardGame& platform, std::function<void()> onTap, QWidget* parent)
    : Tappable<QWidget>(std::move(onTap), parent), title_(platform.title.title().value_or(QString()))
{
    const auto& rs = myStyles().lobby.rank;
    setFixedHeight(rs.tabHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the row scrolls rather than squeezes its tabs
    // A platform without a logo code gets no picture, and icon_ being null then tells sizeHint()
    // and paintEvent() to leave no room for one.
    if (const std::optional<QString> code = rank_util::platformLogoCode(platform.gameId)) {
        auto* icon = new engine::NetworkImage(
            QUrl(Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + *code + QStringLiteral(".png")),
            BoxFit::contain, this);
        // Taps on the logo must pass through to the tab, which holds the action.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setGeometry(rs.tabPadding, (rs.tabHeight - rs.iconHeight) / 2, rs.iconWidth, rs.iconHeight);
        icon_ = icon;
    }
}

void RankTab::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

// With a padding of 10, a logo of 30, a gap of 6 and a title of 50, the tab is 20 + 36 + 50 = 106
// wide. The fixed size policy makes this the real width, so it must count the same parts and the
// same bold font as paintEvent().
QSize RankTab::sizeHint() const
{
    const auto& rs = myStyles().lobby.rank;
    const QFontMetrics metrics(pixelFont(rs.tabTextSize, QFont::Bold));
    const int iconRoom = icon_ ? rs.iconWidth + rs.tabGap : 0;
    return QSize(2 * rs.tabPadding + iconRoom + metrics.horizontalAdvance(title_), rs.tabHeight);
}

void RankTab::paintEvent(QPaintEvent*)
{
    const auto& rs = myStyles().lobby.rank;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(selected_ ? rs.tabSelected : rs.tab);
    p.drawRoundedRect(QRectF(rect()), rs.tabRadius, rs.tabRadius);
    const int left = rs.tabPadding + (icon_ ? rs.iconWidth + rs.tabGap : 0);
    p.setFont(pixelFont(rs.tabTextSize, QFont::Bold));
    p.setPen(QColor::fromRgba(selected_ ? my_palette::goldTop : my_palette::cream));
    p.drawText(QRect(left, 0, width() - left - rs.tabPadding, height()), Qt::AlignLeft | Qt::AlignVCenter, title_);
}

// ---------------------------------------------------------------------------------------------

RankBoard::RankBoard(kit::LeaderBoardModel* model, bool withDates, QWidget* parent)
    : QWidget(parent), model_(model), withDates_(withDates), tabs_(model_)
{
    const auto& rs = myStyles().lobby.rank;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rs.sectionGap);
    column->addWidget(new Band(this));

    // The tabs scroll sideways when they do not fit.
    auto* strip = new QScrollArea(this);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFixedHeight(rs.tabHeight);
    // A bar of width 0 takes no height from the strip, which is exactly as high as its tabs.
    kit::styleScrollBars(strip, {.width = 0});
    strip->viewport()->setAutoFillBackground(false);
    tabRow_ = kit::tabStripRow(strip, rs.tabGap);
    HoriScrollBehavior::apply(strip);
    column->addWidget(strip);

    auto* rows = new QWidget(this);
    rowColumn_ = new QVBoxLayout(rows);
    rowColumn_->setContentsMargins(0, 0, 0, 0);
    rowColumn_->setSpacing(0);
    column->addWidget(rows);
    // Takes the spare height, so the lines stay at the top when the board is taller than they are.
    column->addStretch(1);

    // With the board as context, these connections end when it is deleted, even if the model lives
    // on.
    connect(model_, &kit::LeaderBoardModel::platformsChanged, this, [this] { tabs_.show(tabRow_); });
    connect(model_, &kit::LeaderBoardModel::selectionChanged, this, [this] { tabs_.showSelection(); });
    connect(model_, &kit::LeaderBoardModel::rowsChanged, this, &RankBoard::showRows);
}

// Rebuilds all lines on each change. Deleting a widget also takes it out of its layout, and rows_
// is cleared at once because its pointers are dead by then.
void RankBoard::showRows()
{
    qDeleteAll(rows_);
    rows_.clear();
    const QList<LeaderBoard>& entries = model_->rows();
    for (int i = 0; i < entries.size(); ++i) {
        // Ranks count from 1 and the index from 0, so the second, fourth and sixth lines get the
        // alternate colour.
        auto* row = new RankRow(i + 1, entries[i], i % 2 == 1, withDates_);
        rowColumn_->addWidget(row);
        rows_.append(row);
    }
}

// ---------------------------------------------------------------------------------------------

RankDialog::RankDialog(kit::LeaderBoardModel* model, QWidget* parent)
    : RankDialog(new RankBoard(model ? model : new kit::LeaderBoardModel, false), parent)
{
}

// The board is made by the public constructor first, because it is needed twice: as the dialog's
// content and as board_.
RankDialog::RankDialog(RankBoard* board, QWidget* parent)
    : DialogLable(i18n("brulRankTitle"), board, myStyles().lobby.rank.width, QStringLiteral("assets/brul/menu/rank/rank_fire.png"),
                  std::nullopt, parent),
      board_(board)
{
    // The model is deleted with the dialog, whether it was passed in or made here.
    board_->model()->setParent(this);
    board_->model()->load();
}
