/*
 * Lists jackpot winners in a scroll area that takes the place of a text box. The constructor shows
 * the box and starts load(), which awaits the request once and hands the result to showWinners().
 * list_ stays null until a list with winners arrives, and sizeHint() tells the two states apart by
 * it.
 */
#include "component/jplist_view.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "flows/lobby.h"
#include "kit/guarded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& text, qreal size, QWidget* parent)
{
    const auto& wl = originStyles().winners;
    auto* l = new QLabel(text, parent);
    // Left to itself, QLabel guesses the format and would render an account that looks like markup
    // as rich text.
    l->setTextFormat(Qt::PlainText);  // players' accounts and games, as the site sends them
    QFont font = l->font();
    font.setPixelSize(qRound(size));
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, wl.text);
    l->setPalette(pal);
    return l;
}

}  // namespace

JpListView::Request JpListView::siteRequest()
{
    return [](qint64 platformId, std::optional<qint64> type) { return kit::lobby::winners(platformId, type); };
}

JpListView::JpListView(qint64 platformId, std::optional<qint64> type, QWidget* parent, Request request)
    : QWidget(parent), empty_(label(i18n("rankListEmpty"), originStyles().winners.textSize, this))
{
    const auto& wl = originStyles().winners;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setFixedSize(wl.emptyBox);
    empty_->setAutoFillBackground(true);
    QPalette pal = empty_->palette();
    pal.setColor(QPalette::Window, wl.greyRow);
    empty_->setPalette(pal);
    column->addWidget(empty_);
    kit::detach(load(platformId, type, std::move(request)), "loading the jackpot winners");
}

JpListView::~JpListView() = default;

// The arguments are taken by value, so the coroutine holds its own copies while it waits, after
// the constructor has returned.
QCoro::Task<void> JpListView::load(qint64 platformId, std::optional<qint64> type, Request request)
{
    const auto answer = co_await kit::guarded(this, request(platformId, type));
    if (answer.dropped)
        co_return;
    // A failure reads as an empty list: the box keeps its text.
    showWinners(answer.value.value_or(QList<JpWinner>()));
}

bool JpListView::showsEmpty() const
{
    // isVisibleTo() answers rightly even before the dialog is on screen, when isVisible() would
    // still be false.
    return empty_->isVisibleTo(this);
}

QString JpListView::amountText(double amount)
{
    // The 'f' form has no exponent, however large the amount: 1e21 comes out as 22 digits and then
    // gets its ".0". Infinity and NaN also lack a point, so they are excluded below by name.
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

QStringList JpListView::rowTexts(const JpWinner& winner)
{
    return {winner.timeStr(), winner.account.value_or(QString()), amountText(winner.amount)};
}

void JpListView::showWinners(QList<JpWinner> winners)
{
    const auto& wl = originStyles().winners;
    winners_ = std::move(winners);
    if (winners_.isEmpty())
        return;
    empty_->hide();
    list_ = new QScrollArea(this);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < winners_.size(); ++i) {
        const QStringList texts = rowTexts(winners_[i]);
        auto* row = new QWidget(rows);
        // A child widget does not paint its palette's Window colour unless this is set, and the
        // grey and white rows would look alike.
        row->setAutoFillBackground(true);
        QPalette pal = row->palette();
        pal.setColor(QPalette::Window, i % 2 == 0 ? wl.greyRow : wl.whiteRow);
        row->setPalette(pal);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(wl.leftGap, wl.rowPadding, wl.rightGap, wl.rowPadding);
        auto* left = new QVBoxLayout;
        left->addWidget(label(texts[0], wl.textSize, row));
        left->addWidget(label(texts[1], wl.textSize, row));
        line->addLayout(left);
        line->addStretch(1);
        line->addWidget(label(texts[2], wl.textSize, row));
        column->addWidget(row);
    }
    // Takes up the spare height, so the rows of a short list stay together at the top.
    column->addStretch(1);
    list_->setWidget(rows);
    layout()->addWidget(list_);
    // From here sizeHint() answers for the list instead of the box, so the surrounding layout has
    // to ask again.
    updateGeometry();
}

QSize JpListView::sizeHint() const
{
    const auto& wl = originStyles().winners;
    if (!list_)
        return wl.emptyBox;
    // A short list is only as high as its rows; a longer one stops at the box's height and
    // scrolls.
    return {wl.emptyBox.width(), qMin(wl.emptyBox.height(), list_->widget()->sizeHint().height())};
}

void JpListView::paintEvent(QPaintEvent*)
{
    const auto& wl = originStyles().winners;
    QPainter(this).fillRect(rect(), wl.background);
}
