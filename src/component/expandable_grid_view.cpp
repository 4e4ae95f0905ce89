#include "component/expandable_grid_view.h"

#include "component/animated_number/jp_banner.h"
#include "component/image_slider.h"
#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "component/provider_menus.h"
#include "engine/asset_paint.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/game_launcher.h"
#include "flows/lobby.h"
#include "kit/game_search.h"
#include "kit/guarded.h"
#include "kit/picture_button.h"
#include "kit/wrap_row.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The tiles' titles in the theme's colour, which the player may change.
kit::GameGridStyle themed(kit::GameGridStyle style)
{
    style.tile.titleColor = ThemeManager::instance().gameTitleColor();
    return style;
}

// The rounded white box the search field sits in, with the search picture at its start.
class SearchBox : public QWidget {
public:
    SearchBox(QColor border, qreal radius, QWidget* parent) : QWidget(parent), border_(border), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& gg = originStyles().gameGrid;
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(border_, 1));
        p.setBrush(gg.fieldFill);
        const qreal radius = radius_ < 0 ? box.height() / 2 : radius_;
        p.drawRoundedRect(box, radius, radius);
        const qreal icon = gg.searchIconSize;
        engine::assets::paintCentred(p, QString::fromLatin1(gg.searchIcon),
                                     QRectF((gg.searchSlot - icon) / 2, (height() - icon) / 2, icon, icon));
    }

private:
    QColor border_;
    qreal radius_;
};

// A recommended game: its title in a thin rounded frame.
class Chip : public QAbstractButton {
public:
    Chip(const QString& title, const ExpandableGridView::Look& look, QWidget* parent)
        : QAbstractButton(parent), colour_(look.chip), radius_(look.chipRadius), padding_(look.chipPadding)
    {
        const auto& gg = originStyles().gameGrid;
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        QFont f = font();
        f.setPixelSize(gg.chipTextSize);
        setFont(f);
        const int textWidth = QFontMetrics(f).horizontalAdvance(title) + 2 * padding_;
        setFixedSize(qBound(gg.chipMinWidth, textWidth, gg.chipMaxWidth), gg.chipHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, 1));
        p.setBrush(Qt::NoBrush);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = radius_ < 0 ? box.height() / 2 : radius_;
        p.drawRoundedRect(box, radius, radius);
        p.setFont(font());
        p.drawText(box.adjusted(padding_ / 2.0, 0, -padding_ / 2.0, 0), Qt::AlignCenter,
                   QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - padding_));
    }

private:
    QColor colour_;
    qreal radius_;
    int padding_;
};

// The line between the search results and the platform's games: its logo over a white rule.
class Separator : public QWidget {
public:
    explicit Separator(QWidget* parent) : QWidget(parent)
    {
        logo_ = new engine::NetworkImage(this);
        logo_->setFit(BoxFit::fitWidth);
        logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    engine::NetworkImage* logo() const { return logo_; }
    void setLogo(const QString& url)
    {
        logo_->setVisible(!url.isEmpty());
        if (!url.isEmpty() && logo_->url() != QUrl(url))
            logo_->setUrl(QUrl(url));
        setFixedHeight(heightNow());
        place();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& gg = originStyles().gameGrid;
        QPainter p(this);
        const int screen = layout_util::screenWidth(this);
        const int indent = screen / 20;
        const int y = height() - gg.gap - gg.ruleThickness;
        // The rule is indented from the screen's edges, not the column's.
        const int left = qMax(0, indent - mapTo(window(), QPoint(0, 0)).x());
        const int right = qMin(width(), screen - indent - mapTo(window(), QPoint(0, 0)).x());
        p.fillRect(QRect(left, y, qMax(0, right - left), gg.ruleThickness), gg.rule);
    }
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    int heightNow() const
    {
        const auto& gg = originStyles().gameGrid;
        return gg.gap + (logo_->isVisibleTo(this) ? gg.separatorLogoHeight + gg.gap : 0) + gg.ruleThickness + gg.gap;
    }
    void place()
    {
        const auto& gg = originStyles().gameGrid;
        logo_->setGeometry((width() - gg.separatorLogoWidth) / 2, gg.gap, gg.separatorLogoWidth, gg.separatorLogoHeight);
    }
    engine::NetworkImage* logo_;
};

QString titleOf(const GameCatagory& platform)
{
    return platform.title.value_or(QString());
}

}  // namespace

// ---- PlatformStrip ----------------------------------------------------------------------------

PlatformStrip::PlatformStrip(Qt::Orientation orientation, QWidget* parent)
    : kit::Tappable<QWidget>({}, parent), orientation_(orientation), ground_(originStyles().gameGrid.band)
{
    setOnTapAt([this](QPoint, QPoint at) {
        for (int i = 0; i < cells_.size(); ++i) {
            if (cellRect(i).contains(at)) {
                emit tapped(cells_[i].platform);
                return;
            }
        }
    });
}

void PlatformStrip::setCells(const QList<GameCatagory>& platforms, QList<Cell> cells, int selected)
{
    qDeleteAll(logos_);
    logos_.clear();
    titles_.clear();
    platforms_ = platforms;
    cells_ = std::move(cells);
    selected_ = selected;
    for (const Cell& cell : cells_) {
        engine::NetworkImage* logo = nullptr;
        QString title;
        if (cell.platform >= 0 && cell.platform < platforms_.size()) {
            const GameCatagory& platform = platforms_[cell.platform];
            if (platform.img && !platform.img->isEmpty()) {
                logo = new engine::NetworkImage(QUrl(*platform.img), BoxFit::contain, this);
                logo->setAttribute(Qt::WA_TransparentForMouseEvents);
                logo->show();
            } else {
                title = titleOf(platform);
            }
        }
        logos_.append(logo);
        titles_.append(title);
    }
    placeLogos();
    update();
}

void PlatformStrip::setGround(QColor ground)
{
    ground_ = ground;
    update();
}

void PlatformStrip::setSelected(int selected)
{
    selected_ = selected;
    update();
}

QRect PlatformStrip::cellRect(int cell) const
{
    int total = 0;
    for (const Cell& c : cells_)
        total += c.shares;
    if (cell < 0 || cell >= cells_.size() || total == 0)
        return {};
    const int length = orientation_ == Qt::Horizontal ? width() : height();
    int before = 0;
    for (int i = 0; i < cell; ++i)
        before += cells_[i].shares;
    const int start = length * before / total;
    const int end = length * (before + cells_[cell].shares) / total;
    return orientation_ == Qt::Horizontal ? QRect(start, 0, end - start, height()) : QRect(0, start, width(), end - start);
}

void PlatformStrip::placeLogos()
{
    const auto& gg = originStyles().gameGrid;
    for (int i = 0; i < logos_.size(); ++i) {
        if (!logos_[i])
            continue;
        const QRect cell = cellRect(i);
        logos_[i]->setGeometry(cell.center().x() - gg.stripLogo / 2 + 1, cell.center().y() - gg.stripLogo / 2 + 1,
                               gg.stripLogo, gg.stripLogo);
    }
}

void PlatformStrip::resizeEvent(QResizeEvent*)
{
    placeLogos();
}

void PlatformStrip::paintEvent(QPaintEvent*)
{
    const auto& gg = originStyles().gameGrid;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), ground_);
    QFont font;
    font.setPixelSize(gg.stripTitleSize);
    p.setFont(font);
    for (int i = 0; i < cells_.size(); ++i) {
        const QRect cell = cellRect(i);
        if (cells_[i].platform == selected_)
            p.fillRect(cell, gg.stripSelected);
        if (!cells_[i].asset.isEmpty()) {
            const QPointF c = QRectF(cell).center();
            engine::assets::paintCentred(p, cells_[i].asset,
                                         QRectF(c.x() - gg.stripLogo / 2.0, c.y() - gg.stripLogo / 2.0, gg.stripLogo, gg.stripLogo));
        } else if (!logos_.value(i)) {
            p.setPen(gg.stripTitle);
            p.drawText(cell, Qt::AlignCenter, p.fontMetrics().elidedText(titles_.value(i), Qt::ElideRight, cell.width()));
        }
    }
}

// ---- ExpandableGridView -----------------------------------------------------------------------

ExpandableGridView::Sources ExpandableGridView::Sources::site()
{
    return {
        [](qint64 hallId) { return kit::lobby::platforms(hallId); },
        [](qint64 platformId) { return kit::lobby::jackpots(platformId); },
    };
}

ExpandableGridView::Look ExpandableGridView::Look::origin()
{
    const auto& gg = originStyles().gameGrid;
    Look look;
    look.grid = themed(gg.grid);
    look.cardList = themed(gg.cardList);
    look.wideColumn = gg.wideColumn;
    look.contentWidth = [](int screen) {
        const auto& gg = originStyles().gameGrid;
        return layout_util::isLayWidBig(screen) ? gg.wideContent : qRound(screen * gg.contentShare);
    };
    look.band = gg.band;
    look.fieldWidth = gg.fieldWidth;
    look.wideFieldWidth = gg.wideFieldWidth;
    look.fieldBorder = gg.fieldBorder;
    look.chip = gg.chip;
    look.chipPadding = gg.chipPadding;
    look.jackpotBadgeTop = gg.jackpotBadgeTop;
    look.banner = [](qint64 platformId, const GameCatagory& platform, std::optional<double> jackpot, QWidget* parent,
                     engine::Clock& clock) {
        return new JpBanner(platformId, platform, jackpot, parent, kit::JackpotCounter::siteRequest(), clock);
    };
    return look;
}

ExpandableGridView::ExpandableGridView(QString allTabIcon, qint64 hallId, ListStyle listStyle, QWidget* parent,
                                       Sources sources, GridForm form)
    : ExpandableGridView(Look::origin(), std::move(allTabIcon), hallId, listStyle, parent, std::move(sources), form)
{
}

ExpandableGridView::ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle,
                                       QWidget* parent, Sources sources)
    : ExpandableGridView(std::move(look), std::move(allTabIcon), hallId, listStyle, parent, std::move(sources),
                         GridForm::narrow)
{
}

ExpandableGridView::ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle,
                                       QWidget* parent, Sources sources, GridForm form)
    : QWidget(parent),
      look_(std::move(look)),
      allTabIcon_(std::move(allTabIcon)),
      hallId_(hallId),
      listStyle_(listStyle),
      form_(form),
      sources_(std::move(sources)),
      random_(random_util::systemSource()),
      clock_(&engine::Clock::system()),
      jackpots_(std::make_unique<kit::Purpose>(this))
{
    const auto& gg = originStyles().gameGrid;
    // The column: as wide as the screen, 700 from a wide screen on, centred (placed by hand, so
    // that the control can always follow the screen's width).
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    column_ = new QWidget(this);
    auto* rows = new QVBoxLayout(column_);
    rows->setContentsMargins(0, gg.topGap, 0, 0);
    rows->setSpacing(0);

    menuHolder_ = new QWidget(column_);
    auto* menuColumn = new QVBoxLayout(menuHolder_);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->setSpacing(0);
    rows->addWidget(menuHolder_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    side_ = new PlatformStrip(Qt::Vertical, column_);
    side_->setFixedWidth(gg.sideWidth);
    side_->setGround(look_.band);
    side_->hide();
    connect(side_, &PlatformStrip::tapped, this, &ExpandableGridView::selectPlatform);
    body->addWidget(side_, 0, Qt::AlignTop);
    content_ = new QWidget(column_);
    body->addStretch(1);
    body->addWidget(content_, 0, Qt::AlignTop);
    body->addStretch(1);
    rows->addLayout(body);
    rows->addStretch(1);

    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    bannerHolder_ = new QWidget(content_);
    auto* bannerRow = new QHBoxLayout(bannerHolder_);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(bannerHolder_);
    stack->addSpacing(gg.smallGap);

    // The search row: the field centred in the free room, the grid-or-list icon, a gap.
    searchRow_ = new QWidget(content_);
    searchRow_->setFixedHeight(gg.searchRowHeight);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(0, 0, gg.gap, 0);
    searchLine->setSpacing(0);
    searchBox_ = new SearchBox(look_.fieldBorder, look_.fieldRadius, searchRow_);
    searchBox_->setFixedHeight(gg.fieldHeight);
    auto* boxLine = new QHBoxLayout(searchBox_);
    boxLine->setContentsMargins(gg.searchSlot, 0, gg.fieldPadding, 0);
    boxLine->setSpacing(0);
    field_ = new QLineEdit(searchBox_);
    field_->setFrame(false);
    field_->setAutoFillBackground(false);
    QPalette fieldPalette = field_->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Text, gg.fieldText);
    field_->setPalette(fieldPalette);
    QFont fieldFont = field_->font();
    fieldFont.setPixelSize(gg.fieldTextSize);
    field_->setFont(fieldFont);
    boxLine->addWidget(field_, 1);
    close_ = new kit::PictureButton(QString::fromLatin1(gg.closeIcon), QSize(gg.closeSize, gg.closeSize), searchBox_);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->hide();
    boxLine->addWidget(close_);
    searchLine->addStretch(1);
    searchLine->addWidget(searchBox_);
    searchLine->addStretch(1);
    toggle_ = new kit::PictureButton(displayIcon(Settings::instance().isGameDisplayGrid()),
                                     QSize(gg.toggleSize, gg.toggleSize), searchRow_);
    toggle_->setFocusPolicy(Qt::NoFocus);
    searchLine->addWidget(toggle_);
    stack->addWidget(searchRow_);
    stack->addSpacing(gg.gap);

    chipsHolder_ = new QWidget(content_);
    auto* chipsColumn = new QVBoxLayout(chipsHolder_);
    chipsColumn->setContentsMargins(0, 0, 0, gg.chipsBottomGap);
    chips_ = new kit::WrapRow(gg.chipSpacing, gg.chipRunSpacing, Qt::AlignLeft, chipsHolder_);
    chipsColumn->addWidget(chips_);
    stack->addWidget(chipsHolder_);

    results_ = makeGrid();
    stack->addWidget(results_);
    separator_ = new Separator(content_);
    separatorLogo_ = static_cast<Separator*>(separator_)->logo();
    separator_->installEventFilter(this);
    stack->addWidget(separator_);
    main_ = makeGrid();
    stack->addWidget(main_);

    launcher_ = new kit::GameLauncher(this, launch_policy::grid());
    for (kit::GameGrid* grid : {results_, main_})
        connect(grid, &kit::GameGrid::gameTapped, this, [this](const Game& game) { launcher_->launch(game); });

    connect(field_, &QLineEdit::textChanged, this, [this] { launchSearchingMode(); });
    field_->installEventFilter(this);
    connect(close_, &QAbstractButton::clicked, this, &ExpandableGridView::closeSearch);
    connect(toggle_, &QAbstractButton::clicked, this, &ExpandableGridView::toggleDisplay);
    connect(&Settings::instance(), &Settings::gameDisplayGridChanged, this,
            [this](bool grid) { static_cast<kit::PictureButton*>(toggle_)->setAsset(displayIcon(grid)); });

    if (form_ == GridForm::wide) {
        arrangeWide();
        column_->installEventFilter(this);
    }
    rebuildMenu();
    rebuild();
    sizeColumns();
    kit::detach(loadPlatforms(), "loading a hall's platforms");
}

void ExpandableGridView::arrangeWide()
{
    const auto& wg = originStyles().wideGrid;
    // The narrow arrangement's places go; the parts stay and take their wide places.
    auto* rows = static_cast<QVBoxLayout*>(column_->layout());
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QLayout* inner = item->layout())
            while (QLayoutItem* innerItem = inner->takeAt(0))
                delete innerItem;
        delete item;
    }
    auto* stack = static_cast<QVBoxLayout*>(content_->layout());
    while (QLayoutItem* item = stack->takeAt(0))
        delete item;
    rows->setContentsMargins(0, 0, 0, 0);

    // The top block: the hall's slides running upwards beside the banner and the search.
    top_ = new QWidget(column_);
    auto* topRow = new QHBoxLayout(top_);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    slider_ = new ImageSlider(hallId_, {.screenShare = wg.sliderShare, .direction = Qt::Vertical, .reverse = true});
    topRow->addWidget(slider_, wg.sliderShares, Qt::AlignVCenter);
    topRow->addSpacing(wg.sliderGap);
    auto* tools = new QWidget(top_);
    auto* toolsColumn = new QVBoxLayout(tools);
    toolsColumn->setContentsMargins(0, 0, 0, 0);
    toolsColumn->setSpacing(0);
    toolsColumn->addStretch(1);
    toolsColumn->addWidget(bannerHolder_);
    toolsColumn->addSpacing(wg.bannerGap);
    toolsColumn->addWidget(searchRow_);
    toolsColumn->addSpacing(wg.searchGap);
    toolsColumn->addWidget(chipsHolder_);
    toolsColumn->addStretch(1);
    topRow->addWidget(tools, wg.toolsShares);
    rows->addWidget(top_);
    rows->addSpacing(wg.menuGap);
    rows->addWidget(menuHolder_);
    rows->addSpacing(wg.listGap);

    // The games: beside the side column, the rest of the width, at least half the screen high.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(side_, 0, Qt::AlignTop);
    body->addWidget(content_, 1, Qt::AlignTop);
    rows->addLayout(body);
    stack->setContentsMargins(wg.listInset, 0, wg.listInset, 0);
    stack->addWidget(results_);
    stack->addWidget(separator_);
    stack->addWidget(main_);
    stack->addStretch(1);

    rows->addSpacing(wg.footerGap);
    footer_ = new PageFooter(column_);
    rows->addWidget(footer_);
}

ExpandableGridView::~ExpandableGridView() = default;

kit::GameGrid* ExpandableGridView::makeGrid()
{
    const auto& gg = originStyles().gameGrid;
    auto* grid = new kit::GameGrid(content_);
    grid->setScrollsItself(false);
    if (form_ == GridForm::wide)
        grid->setGridStyle(themed(listStyle_ == ListStyle::card ? gg.wideCardList : gg.wideGrid));
    else
        grid->setGridStyle(listStyle_ == ListStyle::card ? look_.cardList : look_.grid);
    grid->followDisplaySetting();
    grid->setDecoration([badgeTop = look_.jackpotBadgeTop](QPainter& painter, const kit::TileInfo& tile) {
        const auto& gg = originStyles().gameGrid;
        if (tile.display != kit::GameDisplay::list || !tile.game.jp())
            return;
        const QRectF badge(tile.cell.right() + 1 - gg.jackpotBadgeRight - gg.jackpotBadge,
                           tile.cell.top() + badgeTop, gg.jackpotBadge, gg.jackpotBadge);
        engine::assets::paintCentred(painter, QString::fromLatin1(gg.jackpotBadgeIcon), badge);
    });
    grid->viewport()->installEventFilter(this);
    return grid;
}

void ExpandableGridView::setImageCache(engine::ImageCache* cache)
{
    results_->setImageCache(cache);
    main_->setImageCache(cache);
}

QString ExpandableGridView::displayIcon(bool grid)
{
    return QStringLiteral("assets/index/icon/icon_data_") + (grid ? QStringLiteral("grid") : QStringLiteral("list")) +
           QStringLiteral(".png");
}

JpBanner* ExpandableGridView::banner() const
{
    return banner_.data();
}

QString ExpandableGridView::searchText() const
{
    return field_->text();
}

QList<Game> ExpandableGridView::mainList() const
{
    return kit::game_search::selectedGames(platforms_, selected_);
}

QList<Game> ExpandableGridView::searchResults() const
{
    if (!searching_)
        return {};
    return kit::game_search::search(kit::game_search::searchPool(platforms_, selected_), field_->text());
}

QCoro::Task<void> ExpandableGridView::loadPlatforms()
{
    const auto answer = co_await kit::guarded(this, sources_.platforms(hallId_));
    if (answer.dropped)
        co_return;
    // A failure leaves the hall empty; nothing is said.
    platforms_ = answer.value.value_or(QList<GameCatagory>());
    loaded_ = true;
    selected_ = 0;
    rebuildMenu();
    rebuild();
    emit platformsArrived();
    if (!platforms_.isEmpty())
        kit::detach(getNewValue(), "asking for a platform's jackpot");
}

QCoro::Task<void> ExpandableGridView::getNewValue()
{
    if (selected_ < 0 || selected_ >= platforms_.size())
        co_return;
    const qint64 asked = platforms_[selected_].id;
    const auto answer = co_await jackpots_->await(sources_.jackpots(asked));
    if (answer.dropped)
        co_return;
    // Meanwhile the player may have picked another platform: its figure is not this one.
    if (selected_ < 0 || selected_ >= platforms_.size() || platforms_[selected_].id != asked) {
        emit jackpotSettled();
        co_return;
    }
    jackpotList_.clear();
    for (const JackpotValue& value : answer.value.value_or(QList<JackpotValue>()))
        if (value.gamePlatformId == asked)
            jackpotList_.append(value);
    jackpotValue_ = jackpotList_.isEmpty() ? std::nullopt : std::optional<double>(jackpotList_.first().jackpot);
    rebuild();
    emit jackpotSettled();
}

void ExpandableGridView::generateRecommand()
{
    recommendations_ = kit::game_search::recommendations(platforms_, selected_, random_);
    rebuildChips();
}

void ExpandableGridView::launchSearchingMode()
{
    if (!searching_)
        generateRecommand();
    searching_ = true;
    rebuild();
}

void ExpandableGridView::selectPlatform(int index)
{
    if (index < -1 || index >= platforms_.size())
        return;
    switch (AuthManager::instance().app().gameListStyle) {
    case GameListStyle::newVersion:
        if (index == selected_)
            return;
        field_->clearFocus();
        searching_ = false;
        break;
    case GameListStyle::animated:
        field_->clearFocus();
        break;
    case GameListStyle::old:
        break;
    }
    const bool changed = index != selected_;
    selected_ = index;
    if (changed) {
        jackpots_->drop();
        jackpotValue_.reset();
        jackpotList_.clear();
        kit::detach(getNewValue(), "asking for a platform's jackpot");
    }
    generateRecommand();
    rebuild();
}

void ExpandableGridView::toggleDisplay()
{
    Settings& settings = Settings::instance();
    settings.setGameDisplayGrid(!settings.isGameDisplayGrid());
    rebuild();
}

void ExpandableGridView::closeSearch()
{
    field_->clearFocus();
    if (!field_->text().isEmpty())
        field_->clear();
    searching_ = false;
    rebuild();
}

void ExpandableGridView::tapListArea()
{
    if (!searching_)
        return;
    field_->clear();
    field_->clearFocus();
    searching_ = false;
    rebuild();
}

void ExpandableGridView::tapChip(int position)
{
    if (position < 0 || position >= recommendations_.size())
        return;
    field_->setText(recommendations_[position].title.value_or(QString()));
    rebuild();
}

void ExpandableGridView::rebuildMenu()
{
    const auto& gg = originStyles().gameGrid;
    delete gmRow_;
    gmRow_ = nullptr;
    delete band_;
    band_ = nullptr;
    makerBar_ = nullptr;
    delete tabRow_;
    tabRow_ = nullptr;
    auto* menu = static_cast<QVBoxLayout*>(menuHolder_->layout());
    switch (AuthManager::instance().app().gameListStyle) {
    case GameListStyle::animated:
        gmRow_ = new AnimatedGmRow(menuHolder_);
        gmRow_->setPlatforms(platforms_);
        connect(gmRow_, &AnimatedGmRow::tapped, this, &ExpandableGridView::selectPlatform);
        menu->setContentsMargins(0, gg.gmRowGap, 0, gg.gmRowGap);
        menu->addWidget(gmRow_);
        break;
    case GameListStyle::newVersion: {
        band_ = new QWidget(menuHolder_);
        band_->setAutoFillBackground(true);
        QPalette pal = band_->palette();
        pal.setColor(QPalette::Window, look_.band);
        band_->setPalette(pal);
        auto* bandColumn = new QVBoxLayout(band_);
        bandColumn->setContentsMargins(look_.bandInset, gg.bandGap, look_.bandInset, gg.bandGap);
        makerBar_ = new GameMakerBar(band_);
        makerBar_->setPlatforms(platforms_, selected_);
        connect(makerBar_, &GameMakerBar::tapped, this, &ExpandableGridView::selectPlatform);
        bandColumn->addWidget(makerBar_);
        menu->setContentsMargins(0, 0, 0, 0);
        if (look_.bandMaxWidth > 0) {
            // Centred: the room it leaves goes to both sides.
            band_->setMaximumWidth(look_.bandMaxWidth);
            auto* centred = new QHBoxLayout;
            centred->setContentsMargins(0, 0, 0, 0);
            centred->addStretch();
            centred->addWidget(band_, 1);
            centred->addStretch();
            menu->addLayout(centred);
        } else {
            menu->addWidget(band_);
        }
        band_->setVisible(!platforms_.isEmpty());
        break;
    }
    case GameListStyle::old: {
        tabRow_ = new PlatformStrip(Qt::Horizontal, menuHolder_);
        tabRow_->setGround(look_.band);
        tabRow_->setFixedHeight(gg.tabRowHeight);
        connect(tabRow_, &PlatformStrip::tapped, this, &ExpandableGridView::selectPlatform);
        QList<PlatformStrip::Cell> tabs;
        if (!allTabIcon_.isEmpty())
            tabs.append({-1, gg.allTabShares, allTabIcon_});
        const int shares = platforms_.size() < 3 ? gg.fewTabShares : 1;
        for (int i = 0; i < qMin(int(platforms_.size()), gg.tabCount); ++i)
            tabs.append({i, shares, QString()});
        tabRow_->setCells(platforms_, tabs, selected_);
        tabRow_->setVisible(platforms_.size() >= 2);
        menu->setContentsMargins(0, 0, 0, 0);
        menu->addWidget(tabRow_);
        QList<PlatformStrip::Cell> cells;
        for (int i = gg.tabCount; i < platforms_.size(); ++i)
            cells.append({i, 1, QString()});
        side_->setCells(platforms_, cells, selected_);
        side_->setFixedHeight(gg.sideCellHeight * qMax(0, int(platforms_.size()) - gg.tabCount));
        side_->setVisible(platforms_.size() > gg.tabCount);
        break;
    }
    }
}

void ExpandableGridView::rebuildChips()
{
    chips_->clear();
    for (int i = 0; i < recommendations_.size(); ++i) {
        auto* chip = new Chip(recommendations_[i].title.value_or(QString()), look_, chips_);
        connect(chip, &QAbstractButton::clicked, this, [this, i] { tapChip(i); });
        chips_->add(chip);
    }
}

void ExpandableGridView::rebuild()
{
    const bool any = !platforms_.isEmpty();
    if (makerBar_)
        makerBar_->setSelectedIndex(selected_);
    if (tabRow_)
        tabRow_->setSelected(selected_);
    side_->setSelected(selected_);

    placeBanner();
    searchRow_->setVisible(any);
    close_->setVisible(searching_);
    chipsHolder_->setVisible(searching_ && !recommendations_.isEmpty());

    // Laid out again only when what they hold changes: a keystroke touches the results alone.
    const std::pair<int, int> mainKey{selected_, int(platforms_.size())};
    if (mainKey_ != mainKey) {
        mainKey_ = mainKey;
        main_->setGames(mainList());
    }
    const QString resultsKey = searching_ ? field_->text() : QString();
    if (!resultsKnown_ || resultsKey != resultsKey_ || !searching_) {
        resultsKnown_ = searching_;
        resultsKey_ = resultsKey;
        results_->setGames(searchResults());
    }
    results_->setVisible(!results_->games().isEmpty());
    separator_->setVisible(searching_ || !results_->games().isEmpty());
    const bool logo = !main_->games().isEmpty() && selected_ >= 0 && selected_ < platforms_.size();
    static_cast<Separator*>(separator_)->setLogo(logo ? platforms_[selected_].newIconUrl() : QString());
    main_->setVisible(!main_->games().isEmpty());
    sizeColumns();
    updateGeometry();
}

void ExpandableGridView::placeBanner()
{
    const bool selected = selected_ >= 0 && selected_ < platforms_.size();
    const bool shows = selected && jackpotValue_ && *jackpotValue_ > 0;
    const std::optional<qint64> platform = shows ? std::optional<qint64>(platforms_[selected_].id) : std::nullopt;
    if (platform == bannerPlatform_ && (banner_ != nullptr) == shows)
        return;
    delete banner_.data();
    bannerPlatform_ = platform;
    bannerHolder_->setVisible(shows);
    if (!shows)
        return;
    // A new banner for another platform: its counter starts afresh.
    banner_ = look_.banner(*platform, platforms_[selected_], jackpotValue_, bannerHolder_, *clock_);
    bannerHolder_->layout()->addWidget(banner_);
}

int ExpandableGridView::columnWidth(int width) const
{
    if (form_ == GridForm::wide)
        return width;
    const int screen = layout_util::screenWidth(this);
    if (!layout_util::isLayWidBig(screen))
        return qMin(width, screen);
    return look_.wideColumn > 0 ? qMin(width, look_.wideColumn) : width;
}

void ExpandableGridView::sizeColumns()
{
    const auto& gg = originStyles().gameGrid;
    const auto& wg = originStyles().wideGrid;
    const int screen = layout_util::screenWidth(this);
    if (form_ == GridForm::wide) {
        const int w = width();
        const int side = side_->isVisibleTo(this) ? side_->width() : 0;
        content_->setFixedWidth(qMax(0, w - side));
        content_->setMinimumHeight(layout_util::screenHeight(this) / 2);
        top_->setMaximumHeight(qRound(screen * wg.sliderShare));
        const int tools = (w - wg.sliderGap) * wg.toolsShares / (wg.sliderShares + wg.toolsShares);
        searchBox_->setFixedWidth(qMax(0, qMin(gg.wideFieldWidth, tools - gg.toggleSize - gg.gap)));
        column_->setGeometry(0, 0, w, height());
        return;
    }
    const bool wide = layout_util::isLayWidBig(screen);
    content_->setFixedWidth(qMax(0, qMin(look_.contentWidth(screen),
                                         columnWidth(width()) - (side_->isVisibleTo(this) ? side_->width() : 0))));
    searchBox_->setFixedWidth(
        qMax(0, qMin(wide ? look_.wideFieldWidth : look_.fieldWidth, content_->width() - gg.toggleSize - gg.gap)));
    const int w = columnWidth(width());
    column_->setGeometry((width() - w) / 2, 0, w, height());
}

int ExpandableGridView::heightForWidth(int width) const
{
    return column_->layout()->totalHeightForWidth(columnWidth(width));
}

QSize ExpandableGridView::sizeHint() const
{
    const int w = width() > 0 ? width() : layout_util::screenWidth(this);
    return {w, heightForWidth(w)};
}

QSize ExpandableGridView::minimumSizeHint() const
{
    return {0, 0};
}

void ExpandableGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeColumns();
}

bool ExpandableGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == column_ && event->type() == QEvent::LayoutRequest) {
        // The column is placed by hand: a part that grew later (the footer's logos arriving)
        // tells the page through the control's own size.
        updateGeometry();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Focus in or out starts search mode (without recommendations).
        if (!searching_) {
            searching_ = true;
            rebuild();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && searching_) {
        auto* release = static_cast<QMouseEvent*>(event);
        const QPoint at = release->position().toPoint();
        // A press that a page drag took over ends with a release far outside: no tap.
        if (!static_cast<QWidget*>(watched)->rect().contains(at))
            return QWidget::eventFilter(watched, event);
        bool onGame = false;
        for (kit::GameGrid* grid : {results_, main_})
            if (watched == grid->viewport() && grid->indexAt(at).isValid())
                onGame = true;
        if (!onGame && (watched == separator_ || watched == results_->viewport() || watched == main_->viewport()))
            tapListArea();
    }
    return QWidget::eventFilter(watched, event);
}
