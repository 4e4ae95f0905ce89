/*
 * Shows hot games under an icon and a title in one of three arrangements: a single sideways line,
 * a two-row grid, or a line per jackpot group beneath its figure. The constructor builds
 * everything once from the content; buildGameList() picks the arrangement, and a tap on a tile
 * comes back through enterGame() to the launcher. followScreen() sets the size and runs again when
 * the window's size changes. The panel form also paints a background picture.
 */
#include "component/hot_game_tab.h"

#include "component/animated_number/animated_number.h"
#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/network_image.h"
#include "flows/game_launcher.h"
#include "flows/jackpot_counter.h"
#include "kit/scroll_bars.h"
#include "kit/shapes.h"
#include "kit/style.h"
#include "kit/tappable.h"
#include "kit/text_label.h"
#include "kit/window_follow.h"
#include "my_app.h"
#include "services/settings.h"
#include "util/constants.h"
#include "util/layout_util.h"
#include "util/type_util.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The scroller takes ownership of the content, so callers make it without a parent.
QScrollArea* sidewaysScroller(QWidget* content, QWidget* parent)
{
    QScrollArea* area = kit::barlessScroller(parent);
    area->setWidget(content);
    // setWidget() turns the content's fill on: the panel's picture shows through.
    content->setAutoFillBackground(false);
    HoriScrollBehavior::apply(area);
    return area;
}

QLabel* whiteText(const QString& text, qreal size, QWidget* parent)
{
    const auto& st = originStyles().hotTab;
    return kit::textLabel(text, {.fontSize = size, .color = st.name}, parent);
}

// A game tile: a tap launches its game.
class Tile : public kit::Tappable<QWidget> {
public:
    // The base starts without an action because the wrapper needs this tile's own game_; an empty
    // onTap leaves it that way. The callback receives game_ by reference, so the reference is good
    // only while the tile lives.
    Tile(Game game, std::function<void(const Game&)> onTap, QWidget* parent = nullptr)
        : kit::Tappable<QWidget>({}, parent), game_(std::move(game))
    {
        if (onTap)
            setOnTap([this, onTap = std::move(onTap)] { onTap(game_); });
        setObjectName(QStringLiteral("hotGameTile"));
    }
    const Game& game() const { return game_; }

private:
    Game game_;
};

// The white arrow beside a line of tiles.
class ForwardButton : public QAbstractButton {
public:
    explicit ForwardButton(QWidget* parent) : QAbstractButton(parent)
    {
        const auto& st = originStyles().hotTab;
        setFixedSize(st.forwardSize, st.forwardSize);
        setCursor(Qt::PointingHandCursor);
        // A click on the arrow does not take the keyboard focus from the widget that has it.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().hotTab;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(st.name, st.forwardStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow keeps to the middle of the button: 35% free at the left, 30% at the right, a
        // quarter above and below. On a side of 40 it spans 14 to 28 across and 10 to 30 down.
        const QRectF r = QRectF(rect()).adjusted(width() * 0.35, height() * 0.25, -width() * 0.3, -height() * 0.25);
        p.drawPath(kit::chevron(r, false));
    }
};

// The tile of a line: the picture (or the game's code where it cannot be had) over the name.
QWidget* lineTile(const Game& game, bool wide, int side, std::function<void(const Game&)> onTap)
{
    const auto& st = originStyles().hotTab;
    auto* tile = new Tile(game, std::move(onTap));
    // The side space is added to the width here and taken off again by the margins, so it parts
    // the tiles without narrowing the picture. With a box of 100, a side of 6 and an inset of 4,
    // the tile is 112 wide and the picture 112 - 2 * 10 = 92, the same as with no side.
    tile->setFixedSize(st.tileBox.width() + 2 * side, st.tileBox.height());
    auto* column = new QVBoxLayout(tile);
    const int inset = wide ? st.tileInsetWide : st.tileInset;
    column->setContentsMargins(side + inset, 0, side + inset, 0);
    column->setSpacing(st.nameGap);
    auto* picture = new engine::NetworkImage(QUrl(game.imgUrl()), BoxFit::cover, tile);
    picture->setCornerRadius(st.lineRadius);
    picture->setFixedHeight(st.pictureHeight);
    // setFixedHeight() has set both limits; this replaces the minimum alone, so pictureHeight
    // stays the maximum while the column may give the picture less.
    picture->setMinimumHeight(st.pictureMinHeight);
    picture->setErrorState(engine::NetworkImage::ErrorState::message(game.code.value_or(QString())));
    column->addWidget(picture);
    QLabel* name = whiteText(game.title.value_or(QString()), st.nameSize, tile);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name->setWordWrap(true);
    column->addWidget(name, 1);
    return tile;
}

// The tile of the two-row grid: the picture, else the provider's logo, else the game's code.
QWidget* gridTile(const Game& game, std::function<void(const Game&)> onTap)
{
    const auto& st = originStyles().hotTab;
    auto* tile = new Tile(game, std::move(onTap));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(st.nameGap);
    // The stand holds the square open: the picture, and the logo or code that replaces it, are its
    // children outside any layout, so hiding the picture does not move the name.
    auto* stand = new QWidget(tile);
    stand->setFixedSize(st.pictureHeight, st.pictureHeight);
    auto* picture = new engine::NetworkImage(QUrl(game.imgUrl()), BoxFit::fitHeight, stand);
    picture->setCornerRadius(st.gridRadius);
    picture->setGeometry(stand->rect());
    picture->setErrorState(engine::NetworkImage::ErrorState::nothing());
    const QString logoCode = type_util::gmLogoCode(game.maker);
    // This runs after gridTile() has returned, so the game and the logo code are copied, while the
    // style is held by reference and has to outlive the tile. With the stand as context, the
    // connection ends when the stand is destroyed.
    QObject::connect(picture, &engine::NetworkImage::failed, stand, [&st, stand, picture, game, logoCode] {
        picture->hide();
        // The choice rests on whether the maker has a logo code, not on whether the logo then
        // loads.
        if (!logoCode.isEmpty()) {
            auto* logo = new engine::NetworkImage(QUrl(Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_")
                                                       + logoCode + QStringLiteral(".png")),
                                                  BoxFit::contain, stand);
            logo->setErrorState(engine::NetworkImage::ErrorState::nothing());
            logo->setObjectName(QStringLiteral("providerLogo"));
            logo->setGeometry(QRect(QPoint(0, 0), st.gridLogo).translated((stand->width() - st.gridLogo.width()) / 2,
                                                                          (stand->height() - st.gridLogo.height()) / 2));
            // A child added to a parent that is already on screen starts hidden, so it has to be
            // shown explicitly; the same goes for the code label below.
            logo->show();
            return;
        }
        QLabel* code = whiteText(game.code.value_or(QString()), st.nameSize, stand);
        code->setObjectName(QStringLiteral("gameCode"));
        code->setAlignment(Qt::AlignCenter);
        code->setGeometry((stand->width() - st.gridCodeBox) / 2, (stand->height() - st.gridCodeBox) / 2,
                          st.gridCodeBox, st.gridCodeBox);
        code->show();
    });
    column->addWidget(stand);
    // Made empty first, because the title can be measured only once the label has its font; it is
    // then cut with an ellipsis at the stand's width and stays on one line.
    QLabel* name = whiteText(QString(), st.nameSize, tile);
    name->setFixedWidth(st.pictureHeight);
    name->setText(name->fontMetrics().elidedText(game.title.value_or(QString()), Qt::ElideRight, st.pictureHeight));
    column->addWidget(name);
    column->addStretch(1);
    return tile;
}

}  // namespace

// Fields not named here keep the defaults that Look gives them. The outer margin has no bottom
// part; bottomGap leaves the space there.
HotGameTab::Look HotGameTab::Look::origin()
{
    const auto& st = originStyles().hotTab;
    return {.panel = true,
            .outer = QMargins(st.outerLeft, st.outerTop, st.outerRight, 0),
            .topGap = st.topGap,
            .headingCentred = true,
            .titleBold = true,
            .headingGap = st.headingGap,
            .listGap = st.listGap,
            .bottomGap = st.bottomGap,
            .tileSide = st.tileSide};
}

HotGameTab::HotGameTab(HotGameTabContent content, int bgIndex, QWidget* parent)
    : HotGameTab(Look::origin(), std::move(content), bgIndex, parent)
{
}

// bgIndex is held to 0..6, the places getGameBg() has names for: 9 becomes 6 and -1 becomes 0. The
// look and content are stored before the body runs, since buildGameList() and followScreen() read
// them from the members.
HotGameTab::HotGameTab(Look look, HotGameTabContent content, int bgIndex, QWidget* parent)
    : QWidget(parent),
      look_(look),
      content_(std::move(content)),
      bgIndex_(qBound(0, bgIndex, 6)),
      launcher_(new kit::GameLauncher(this, launch_policy::hotTab()))
{
    const auto& st = originStyles().hotTab;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(look_.outer);
    column->setSpacing(0);
    column->addSpacing(look_.topGap);

    auto* heading = new QWidget(this);
    heading->setFixedHeight(st.headingHeight);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(0);
    // Together with the stretch after the title, this one centres the heading; without it the icon
    // starts at the left.
    if (look_.headingCentred) {
        headingRow->addStretch(1);
        headingRow->addSpacing(look_.headingGap);
    }
    const QString iconPath = content_.filePath.value_or(QString());
    // Without a path the icon is still made, with an empty address, so its fixed square keeps the
    // title in the same place.
    auto* icon = new engine::NetworkImage(iconPath.isEmpty() ? QUrl() : QUrl(iconPath), BoxFit::contain, heading);
    icon->setErrorState(engine::NetworkImage::ErrorState::nothing());
    icon->setFixedSize(st.headingHeight, st.headingHeight);
    headingRow->addWidget(icon);
    headingRow->addSpacing(look_.headingGap);
    auto* title = new QLabel(getTitle(content_.title, Settings::instance().currentLocale()), heading);
    title->setObjectName(QStringLiteral("hotTabTitle"));
    title->setTextFormat(Qt::PlainText);
    kit::applyText(title, {.fontSize = st.titleSize,
                           .weight = look_.titleBold ? QFont::Bold : QFont::Normal,
                           .color = st.title});
    headingRow->addWidget(title);
    headingRow->addStretch(1);
    column->addWidget(heading);
    column->addSpacing(look_.listGap);
    // In a panel the list takes the height left over, as followScreen() fixes the total; otherwise
    // it gets no extra share and the tab's height follows its content.
    column->addWidget(buildGameList(), look_.panel ? 1 : 0);
    column->addSpacing(look_.bottomGap);
    if (!look_.panel)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followScreen();
    kit::followWindowSize(this, [this] { followScreen(); });
}

// The jackpot and two-row displays have one picture each, whatever the index; only the single line
// goes by place.
QString HotGameTab::getGameBg(TabDisplay display, int bgIndex)
{
    switch (display) {
    case TabDisplay::jackpot:
        return QStringLiteral("jackpot");
    case TabDisplay::multi:
        return QStringLiteral("hot_table");
    case TabDisplay::single:
        break;
    }
    static const char* const byPlace[] = {"arcade", "fish", "local", "new", "ring", "slot", "sport"};
    // Bounded here too, because callers may pass an index that has not been through the
    // constructor, and the table has just seven entries.
    return QString::fromLatin1(byPlace[qBound(0, bgIndex, 6)]);
}

// Wide screens use fixed heights, narrow ones scale with the width. With two jackpot groups on a
// narrow screen of 400, the result is (100 + jackpotGroupExtra) * 2 + jackpotGap * 3 +
// jackpotExtra: a gap for each group and one more.
double HotGameTab::gameBoxHeight(TabDisplay display, qsizetype groups, int screenWidth)
{
    const auto& st = originStyles().hotTab;
    const bool wide = layout_util::isLayWidBig(screenWidth);
    const double w = screenWidth;
    const double n = double(groups);
    switch (display) {
    case TabDisplay::single:
        return wide ? st.singleWide : w / 4 + st.singleExtra;
    case TabDisplay::multi:
        return wide ? st.multiWide : w / 2 + st.multiExtra;
    case TabDisplay::jackpot:
        return wide ? st.jackpotGroupWide * n + st.jackpotExtraWide
                    : (w / 4 + st.jackpotGroupExtra) * n + st.jackpotGap * (n + 1) + st.jackpotExtra;
    }
    return 0;
}

// Only the exact codes zh_CN and zh get the Chinese title; any other locale, zh_TW included, gets
// the English one.
QString HotGameTab::getTitle(const LocaleString& title, const QString& locale)
{
    if (locale == QLatin1String("zh_CN") || locale == QLatin1String("zh"))
        return title.zhCN;
    return title.enUS;
}

// For a single line with index 5 this gives the prefix followed by slot.png.
QString HotGameTab::background() const
{
    const auto& st = originStyles().hotTab;
    return QString::fromLatin1(st.backgroundPrefix) + getGameBg(content_.display, bgIndex_) + QStringLiteral(".png");
}

void HotGameTab::enterGame(const Game& game)
{
    launcher_->launch(game);
}

QWidget* HotGameTab::buildGameList()
{
    const auto& st = originStyles().hotTab;
    switch (content_.display) {
    case TabDisplay::single:
        return singleLineGamesList(content_.games);
    case TabDisplay::multi:
        return grid(content_.games);
    case TabDisplay::jackpot:
        break;
    }
    auto* groups = new QWidget(this);
    auto* column = new QVBoxLayout(groups);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const JpGameArr& group : content_.jpGames) {
        // An empty group keeps its place as a blank widget, without figure or line. The check must
        // come before first() below, which needs a game to take the platform from.
        if (group.games.isEmpty()) {
            column->addWidget(new QWidget(groups));
            continue;
        }
        // The figure with its "JACKPOT " prefix and the crown that opens the winners.
        auto* figure = new AnimatedNumber(
            kit::JackpotCounter::Settings::counter(group.games.first().gamePlatformId, false, false), false, groups);
        counters_.append(figure);
        column->addWidget(figure, 0, Qt::AlignHCenter);
        column->addSpacing(st.groupGap);
        column->addWidget(singleLineGamesList(group.games));
    }
    column->addStretch(1);
    return groups;
}

// Returns the bare scroller, or a holder with the scroller and its arrow when the look asks for a
// button. The jackpot display calls this once per group with games, so tiles_ and lines_ gather
// entries in the order shown.
QWidget* HotGameTab::singleLineGamesList(const QList<HotGame>& games)
{
    const auto& st = originStyles().hotTab;
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Read once while building: the tiles keep this inset when the window is resized later.
    const bool wide = layout_util::isLayWidBig(this);
    for (const HotGame& hot : games) {
        QWidget* tile = lineTile(Game::fromHotGame(hot), wide, look_.tileSide, [this](const Game& g) { enterGame(g); });
        tiles_.append(tile);
        row->addWidget(tile, 0, Qt::AlignTop);
    }
    // Keeps a few tiles together at the left when the line is wider than they need.
    row->addStretch(1);
    QScrollArea* area = sidewaysScroller(line, this);
    area->setFixedHeight(st.tileBox.height());
    lines_.append(area);
    if (!look_.forwardButton)
        return area;

    // The line takes all the width but the button's column.
    auto* holder = new QWidget(this);
    auto* beside = new QHBoxLayout(holder);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->setSpacing(0);
    beside->addWidget(area, 1);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    auto* forward = new ForwardButton(holder);
    connect(forward, &QAbstractButton::clicked, this, [this, area] { moveLineOn(area); });
    forwardButtons_.append(forward);
    buttonColumn->addWidget(forward);
    buttonColumn->addSpacing(st.forwardFreeBelow);
    buttonColumn->addStretch(1);
    beside->addLayout(buttonColumn);
    return holder;
}

void HotGameTab::moveLineOn(QScrollArea* line)
{
    const auto& st = originStyles().hotTab;
    QScrollBar* bar = line ? line->horizontalScrollBar() : nullptr;
    if (!bar)
        return;
    // One press moves on by the screen's width less forwardShort, but not past the end. From 100
    // on a screen of 400 with forwardShort 60 the target is 440, or 300 if that is the maximum.
    const int target = qMin(bar->maximum(), bar->value() + layout_util::screenWidth(this) - look_.forwardShort);
    if (target == bar->value())
        return;  // at its end already
    // The line owns the animation, so a slide cut short by the line's destruction goes with it;
    // one that finishes deletes itself.
    auto* move = new QPropertyAnimation(bar, "value", line);
    move->setDuration(st.forwardMs);
    move->setEasingCurve(QEasingCurve(QEasingCurve::InOutQuad));
    move->setStartValue(bar->value());
    move->setEndValue(target);
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* HotGameTab::grid(const QList<HotGame>& games)
{
    const auto& st = originStyles().hotTab;
    auto* sheet = new QWidget;
    auto* layout = new QGridLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(st.gridSpacing);
    layout->setVerticalSpacing(st.gridSpacing);
    // Two rows, filled a column at a time.
    for (int i = 0; i < games.size(); ++i) {
        QWidget* tile = gridTile(Game::fromHotGame(games.at(i)), [this](const Game& g) { enterGame(g); });
        tiles_.append(tile);
        // Five games fill column 0 with tiles 0 and 1, column 1 with 2 and 3, and the top of
        // column 2 with 4.
        layout->addWidget(tile, i % 2, i / 2, Qt::AlignLeft | Qt::AlignTop);
    }
    // The first column after the tiles takes the spare width, so they stay packed at the left:
    // five games give (5 + 1) / 2 = 3, and none gives column 0.
    layout->setColumnStretch(int((games.size() + 1) / 2), 1);
    QScrollArea* area = sidewaysScroller(sheet, this);
    // A gridHeight of zero or less leaves the height to the surrounding layout.
    if (look_.gridHeight > 0)
        area->setFixedHeight(look_.gridHeight);
    return area;
}

void HotGameTab::followScreen()
{
    const auto& st = originStyles().hotTab;
    if (!look_.panel) {
        const int screen = layout_util::screenWidth(this);
        if (look_.wideShare > 0 && layout_util::isLayWidBig(screen)) {
            setFixedWidth(qRound(screen * look_.wideShare));
        } else {
            // Undoes an earlier setFixedWidth(), which pins both limits; without this a tab once
            // shown on a wide screen would keep that width after the window narrows.
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
        }
        return;
    }
    // Groups without games are counted as well, matching the blank places buildGameList() leaves
    // for them.
    const qsizetype groups = content_.display == TabDisplay::jackpot ? content_.jpGames.size() : 0;
    // Rounded up so that a fraction does not cost a pixel: 300.25 becomes 301, and the space above
    // the panel is added to that.
    setFixedHeight(st.outerTop + int(std::ceil(gameBoxHeight(content_.display, groups, layout_util::screenWidth(this)))));
}

void HotGameTab::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().hotTab;
    if (!look_.panel)
        return;
    const QPixmap picture = engine::assets::pixmap(background());
    // Without a picture the panel just has no background; the heading and the tiles are child
    // widgets and still appear.
    if (picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Look::origin() puts these same style margins in its outer margin, which keeps the content
    // over the picture. The whole picture is stretched to the panel, whatever its proportions.
    const QRect panel = rect().adjusted(st.outerLeft, st.outerTop, -st.outerRight, 0);
    p.drawPixmap(panel, picture, picture.rect());
}
