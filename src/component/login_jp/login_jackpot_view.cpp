/*
 * Stacks the jackpot figures of a fixed set of providers under a title picture, with a button on
 * each row that opens its winners. The view's constructor goes through blocks() and has
 * buildGameJpList() make a logo, the rows and a divider for each; a row owns its icon, counter and
 * button but leaves the tap to the function it is given. The title and the ground are not widgets:
 * paintEvent() draws them, and place() keeps room for the title with an empty widget on top.
 */
#include "component/login_jp/login_jackpot_view.h"

#include "component/animated_number/animated_number.h"
#include "component/jplist_view.h"
#include "component/origin_style.h"
#include "engine/asset_paint.h"
#include "engine/navigator.h"
#include "kit/picture_button.h"
#include "kit/solid_bar.h"
#include "util/layout_util.h"
#include "util/type_util.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

LoginJpRow::LoginJpRow(JpDetail detail, std::function<void()> onListTap, QWidget* parent,
                       kit::JackpotCounter::Request request, engine::Clock& clock)
    : QWidget(parent), detail_(std::move(detail))
{
    const auto& lj = originStyles().loginJackpot;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, lj.rowPadding, 0, lj.rowPadding);
    row->setSpacing(0);
    row->addStretch(1);
    icon_ = type_util::intToGameTypeIcon(detail_.gameType, this);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addSpacing(lj.iconGap);
    // Banner style: asked at once, the figure without prefix, no crown; counted from 98.
    number_ = new AnimatedNumber(
        kit::JackpotCounter::Settings::counter(detail_.platformId, true, false, std::nullopt, detail_.type), true, this,
        std::move(request), clock);
    row->addWidget(number_, 0, Qt::AlignVCenter);
    // Chosen once, when the row is made; a later resize does not change it.
    row->addSpacing(layout_util::isLayWidBig(this) ? lj.listGapWide : lj.listGap);
    list_ = new kit::PictureButton(QString::fromLatin1(lj.listButtonAsset), QSize(lj.listButtonWidth, lj.listButtonWidth),
                                   this);
    list_->setAccessibleName(QStringLiteral("winners"));
    connect(list_, &QAbstractButton::clicked, this, [onListTap = std::move(onListTap)] {
        // Calling an empty std::function throws, so a row made without a tap action checks first.
        if (onListTap)
            onListTap();
    });
    row->addWidget(list_, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

QSize LoginJpRow::minimumSizeHint() const
{
    const auto& lj = originStyles().loginJackpot;
    // The layout's own minimum still counts: the style's height is a floor that raises a low row
    // and never shrinks a high one.
    const QSize least = QWidget::minimumSizeHint();
    return {least.width(), qMax(least.height(), lj.rowMinHeight)};
}

const QList<LoginJackpotView::Block>& LoginJackpotView::blocks()
{
    // Built on the first call and kept for good, so the returned reference stays valid. The first
    // block makes two rows and the others one each, so rows_ ends up with four.
    static const QList<Block> content = {
        {QStringLiteral("jili"), {JpDetail{1, 1, 1}, JpDetail{9, 1, 2}}},
        {QStringLiteral("fc"), {JpDetail{0, 2, std::nullopt}}},
        {QStringLiteral("jdb"), {JpDetail{0, 3, std::nullopt}}},
    };
    return content;
}

LoginJackpotView::LoginJackpotView(QWidget* parent, kit::JackpotCounter::Request request, engine::Clock& clock)
    : QWidget(parent), column_(new QWidget(this))
{
    const auto& lj = originStyles().loginJackpot;
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(lj.sidePadding, 0, lj.sidePadding, 0);
    stack->setSpacing(0);
    auto* top = new QWidget(this);
    // Must be the first entry of gaps_ and be there before place() runs, which sets the height of
    // gaps_.first().
    gaps_.append(top);
    stack->addWidget(top);
    for (const Block& block : blocks())
        stack->addWidget(buildGameJpList(block, request, clock));
    stack->addSpacing(lj.bottomGap);
    place();
}

QWidget* LoginJackpotView::buildGameJpList(const Block& block, const kit::JackpotCounter::Request& request,
                                           engine::Clock& clock)
{
    const auto& lj = originStyles().loginJackpot;
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // No gap above the logo on the wide layout.
    auto* gap = new QWidget(holder);
    gap->setFixedHeight(layout_util::isLayWidBig(this) ? 0 : lj.logoGap);
    column->addWidget(gap);
    const int screen = layout_util::screenWidth(this);
    // A third of the screen in whole pixels, 133 of 400, with the height capped separately below.
    QWidget* logo = type_util::stringToGameMakerLogo(block.provider, screen / 3, holder);
    logo->setMaximumHeight(lj.logoMaxHeight);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    for (const JpDetail& detail : block.details) {
        // The row's action holds its own copy of the detail, so each button asks for the winners
        // of its own platform and type.
        auto* row = new LoginJpRow(detail, [this, detail] { openWinners(detail); }, holder, request, clock);
        column->addWidget(row);
        rows_.append(row);
    }
    column->addSpacing(lj.dividerAbove);
    auto* dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(lj.dividerIndent, 0, lj.dividerIndent, 0);
    dividerRow->addWidget(kit::solidBar(1, lj.divider, holder));
    column->addLayout(dividerRow);
    column->addSpacing(lj.dividerBelow);
    return holder;
}

void LoginJackpotView::openWinners(const JpDetail& detail)
{
    engine::Navigator* navigator = engine::Navigator::of(this);
    // Checked before the list is made: a JpListView starts loading as soon as it is constructed,
    // and without a navigator nobody would take it over.
    if (!navigator)
        return;
    engine::Route::ModalOptions options;
    options.barrierDismissible = true;
    navigator->openModal(new JpListView(detail.platformId, detail.type), options, QStringLiteral("jackpotWinners"));
}

void LoginJackpotView::place()
{
    const auto& lj = originStyles().loginJackpot;
    // The content starts under the title picture's upper part: (W - 50) x 21 / 54 - 30.
    const int padded = layout_util::screenWidth(this) - 2 * lj.sidePadding;
    // The product comes before the division, since 21 / 54 alone is 0 in integers. A screen of 375
    // gives 325 x 21 / 54 = 126, less 30 is 96; on a very narrow one the result would be negative,
    // so it stops at 0.
    gaps_.first()->setFixedHeight(qMax(0, padded * 21 / 54 - lj.titleOverlap));
}

void LoginJackpotView::resizeEvent(QResizeEvent*)
{
    // The gap follows the screen's width and not this widget's size, so setting it during a resize
    // does not set off an endless round of resizes.
    place();
    update();
}

void LoginJackpotView::paintEvent(QPaintEvent*)
{
    const auto& lj = originStyles().loginJackpot;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The height stops at 0 when the view is lower than the ground's start, which would otherwise
    // give a negative rectangle.
    const QRectF ground(0, lj.groundTop, width(), qMax(0.0, height() - lj.groundTop));
    QLinearGradient purple(ground.topLeft(), ground.bottomLeft());
    purple.setColorAt(0, QColor::fromRgba(origin_palette::loginJpTop));
    purple.setColorAt(1, QColor::fromRgba(origin_palette::loginJpBottom));
    p.setPen(Qt::NoPen);
    p.setBrush(purple);
    p.drawRoundedRect(ground, lj.groundRadius, lj.groundRadius);
    // The title picture across the padded width, over the content.
    const qreal w = width() - 2 * lj.sidePadding;
    engine::assets::paintCentred(p, QString::fromLatin1(lj.titleAsset),
                                 QRectF(lj.sidePadding, 0, w, w * lj.titleAspect));
}
