// What the hall's answers and the player's taps do to the hall's game grid: the platforms and
// the jackpot asked for, the platform chosen, search mode, and the menu, chips, banner and lists
// built again to match.

#include "component/expandable_grid_view.h"

#include "component/animated_number/jp_banner.h"
#include "component/expandable_grid_parts.h"
#include "component/origin_style.h"
#include "component/provider_menus.h"
#include "flows/failure_handler.h"
#include "flows/part_load.h"
#include "kit/game_search.h"
#include "kit/guarded.h"
#include "kit/wrap_row.h"
#include "services/auth_manager.h"
#include "services/settings.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Asks for the hall's platforms and builds the whole grid from the answer. A dropped answer leaves
// before any member is touched. A failed one runs on with an empty list, so the menu and lists are
// cleared and platformsArrived is still emitted.
QCoro::Task<void> ExpandableGridView::loadPlatforms()
{
    const auto answer = co_await kit::guarded(this, sources_.platforms(hallId_));
    if (answer.dropped)
        co_return;
    // A failure leaves the hall empty under the failed state, which asks again.
    if (answer.error)
        platformsLoad_->failed(answer.error);
    else
        platformsLoad_->answered();
    platforms_ = answer.value.value_or(QList<GameCatagory>());
    loaded_ = true;
    selected_ = 0;
    // The menu comes first: rebuild() marks the selection on the widgets made here.
    rebuildMenu();
    rebuild();
    emit platformsArrived();
    // Not awaited, so loading the platforms ends without waiting for the jackpot.
    if (!platforms_.isEmpty())
        kit::detach(getNewValue(), "asking for a platform's jackpot");
}

// Fetches the jackpot of the selected platform and shows it if that platform is still selected
// when the answer comes. With no single platform selected there is nothing to ask.
QCoro::Task<void> ExpandableGridView::getNewValue()
{
    if (selected_ < 0 || selected_ >= platforms_.size()) {
        jackpotAsked_ = false;
        co_return;
    }
    // The id is kept across the wait rather than the index, because both the list and the
    // selection can change before the answer arrives.
    const qint64 asked = platforms_[selected_].id;
    jackpotAsked_ = true;
    const auto answer = co_await jackpots_->await(sources_.jackpots(asked));
    if (answer.dropped)
        co_return;
    // Meanwhile the player may have picked another platform: its figure is not this one.
    if (selected_ < 0 || selected_ >= platforms_.size() || platforms_[selected_].id != asked) {
        // The stale figure is discarded, but the signal still goes out; jackpotAsked_ is not
        // touched here, as it now speaks for the newer selection.
        emit jackpotSettled();
        co_return;
    }
    jackpotAsked_ = false;
    jackpotList_.clear();
    // Only values of the platform asked for are kept. If 7 was asked and the answer holds values
    // for 7, 9 and 7, two remain and the first gives the figure. A failed request leaves none, and
    // so no figure.
    for (const JackpotValue& value : answer.value.value_or(QList<JackpotValue>()))
        if (value.gamePlatformId == asked)
            jackpotList_.append(value);
    jackpotValue_ = jackpotList_.isEmpty() ? std::nullopt : std::optional<double>(jackpotList_.first().jackpot);
    rebuild();
    emit jackpotSettled();
}

std::optional<GridHandover> ExpandableGridView::handover() const
{
    // A grid whose platforms failed hands nothing over: the one made in its place asks for them.
    if (!loaded_ || platformsLoad_->hasFailed())
        return std::nullopt;
    // The single jackpot figure is not listed, since takeOver() derives it again from the
    // jackpots.
    return GridHandover{
        .platforms = platforms_,
        .selected = selected_,
        .searching = searching_,
        .text = field_->text(),
        .cursor = field_->cursorPosition(),
        .typing = field_->hasFocus(),
        .recommendations = recommendations_,
        .jackpots = jackpotList_,
        .jackpotAsked = jackpotAsked_,
    };
}

// Restores the state another grid handed over, without asking the services for anything. It builds
// only the chips; the menu and the lists still need rebuildMenu() and rebuild() afterwards.
void ExpandableGridView::takeOver(const GridHandover& from)
{
    platforms_ = from.platforms;
    loaded_ = true;
    selected_ = from.selected;
    searching_ = from.searching;
    recommendations_ = from.recommendations;
    rebuildChips();
    jackpotList_ = from.jackpots;
    jackpotValue_ = jackpotList_.isEmpty() ? std::nullopt : std::optional<double>(jackpotList_.first().jackpot);
    jackpotAsked_ = from.jackpotAsked;
    {
        // The text was typed before: it is no new search, and draws no new recommendations.
        const QSignalBlocker quiet(field_);
        field_->setText(from.text);
        // After setText(), which moves the cursor to the end.
        field_->setCursorPosition(from.cursor);
    }
    // Focus is not given here, only remembered for later.
    typeOnShow_ = from.typing;
}

void ExpandableGridView::generateRecommand()
{
    recommendations_ = kit::game_search::recommendations(platforms_, selected_, random_);
    rebuildChips();
}

void ExpandableGridView::launchSearchingMode()
{
    // New recommendations are drawn only on entering search mode; further calls while searching
    // keep the chips the player already sees.
    if (!searching_)
        generateRecommand();
    searching_ = true;
    rebuild();
}

void ExpandableGridView::selectPlatform(int index)
{
    // -1 is a valid choice: it is the index the all-games tab sends, and stands for no single
    // platform.
    if (index < -1 || index >= platforms_.size())
        return;
    // The menu styles treat a tap differently. newVersion ignores the platform already chosen and
    // leaves search mode, animated only takes the focus from the field, and old leaves both alone.
    // In the last two, tapping the chosen platform again still draws new recommendations.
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
        // The request under way belongs to the platform just left, and its figure is cleared so
        // that the banner does not show it under the new one. selected_ is already set, because
        // getNewValue() reads it.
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
    // The display mode lives in the shared Settings and not in this grid, which is why a handover
    // does not carry it.
    settings.setGameDisplayGrid(!settings.isGameDisplayGrid());
    rebuild();
}

void ExpandableGridView::closeSearch()
{
    field_->clearFocus();
    if (!field_->text().isEmpty())
        field_->clear();
    // Set after the field is cleared, so the mode ends off whatever the field's change signals led
    // to.
    searching_ = false;
    rebuild();
}

void ExpandableGridView::tapListArea()
{
    // Outside search mode a tap beside the games must not rebuild anything.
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
    // The title becomes the search text, so the rebuild below sees a new results key and searches
    // for it. A game without a title empties the field.
    field_->setText(recommendations_[position].title.value_or(QString()));
    rebuild();
}

// Throws away the menu of the last build and makes the one the game list style asks for. The
// pointers of the other styles stay null, and rebuild() relies on that to know which menu exists.
void ExpandableGridView::rebuildMenu()
{
    const auto& gg = originStyles().gameGrid;
    delete gmRow_;
    gmRow_ = nullptr;
    delete band_;
    band_ = nullptr;
    // The bar is a child of band_ and was destroyed with it, so only the pointer is cleared.
    makerBar_ = nullptr;
    delete tabRow_;
    tabRow_ = nullptr;
    auto* menu = static_cast<QVBoxLayout*>(menuHolder_->layout());
    switch (AuthManager::instance().app().gameListStyle) {
    case GameListStyle::animated:
        gmRow_ = new AnimatedGmRow(menuHolder_);
        gmRow_->setPlatforms(platforms_, selected_);
        connect(gmRow_, &AnimatedGmRow::tapped, this, &ExpandableGridView::selectPlatform);
        menu->setContentsMargins(0, gg.gmRowGap, 0, gg.gmRowGap);
        menu->addWidget(gmRow_);
        break;
    case GameListStyle::newVersion: {
        band_ = new QWidget(menuHolder_);
        band_->setAutoFillBackground(true);
        QPalette pal = band_->palette();
        pal.setColor(QPalette::Window, look_.style.band);
        band_->setPalette(pal);
        auto* bandColumn = new QVBoxLayout(band_);
        bandColumn->setContentsMargins(look_.style.bandInset, gg.bandGap, look_.style.bandInset, gg.bandGap);
        makerBar_ = new GameMakerBar(band_);
        makerBar_->setPlatforms(platforms_, selected_);
        connect(makerBar_, &GameMakerBar::tapped, this, &ExpandableGridView::selectPlatform);
        bandColumn->addWidget(makerBar_);
        menu->setContentsMargins(0, 0, 0, 0);
        if (look_.style.bandMaxWidth > 0) {
            // Centred: the room it leaves goes to both sides.
            band_->setMaximumWidth(look_.style.bandMaxWidth);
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
        tabRow_->setGround(look_.style.band);
        tabRow_->setFixedHeight(gg.tabRowHeight);
        connect(tabRow_, &PlatformStrip::tapped, this, &ExpandableGridView::selectPlatform);
        QList<PlatformStrip::Cell> tabs;
        if (!allTabIcon_.isEmpty())
            tabs.append({-1, gg.allTabShares, allTabIcon_});
        // With one or two platforms each tab takes a larger part of the strip, set by
        // fewTabShares.
        const int shares = platforms_.size() < 3 ? gg.fewTabShares : 1;
        for (int i = 0; i < qMin(int(platforms_.size()), gg.tabCount); ++i)
            tabs.append({i, shares, QString()});
        tabRow_->setCells(platforms_, tabs, selected_);
        // With a single platform there is nothing to choose between.
        tabRow_->setVisible(platforms_.size() >= 2);
        menu->setContentsMargins(0, 0, 0, 0);
        menu->addWidget(tabRow_);
        QList<PlatformStrip::Cell> cells;
        // Platforms that do not fit the strip go to the side column under their own index. If
        // tabCount were 4, six platforms would put 0 to 3 on the strip and 4 and 5 at the side,
        // two cells high.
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
        auto* chip = new grid_parts::Chip(recommendations_[i].title.value_or(QString()), look_, chips_);
        // The chip remembers its position in recommendations_, so the chips have to be built again
        // whenever that list changes.
        connect(chip, &QAbstractButton::clicked, this, [this, i] { tapChip(i); });
        chips_->add(chip);
    }
}

// Brings the widgets in line with the selection, search mode and jackpot. The methods that change
// this state call it last, once their members agree with each other.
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
    // Going from platform 0 to 2 of five changes the key from (0, 5) to (2, 5) and refills the
    // list; typing changes neither number.
    if (mainKey_ != mainKey) {
        mainKey_ = mainKey;
        main_->setGames(mainList());
    }
    const QString resultsKey = searching_ ? field_->text() : QString();
    // Outside search mode the results are always refreshed and resultsKnown_ stays false. Entering
    // search with an empty field therefore refills them although the key is still empty; after
    // that only a changed text does.
    if (!resultsKnown_ || resultsKey != resultsKey_ || !searching_) {
        resultsKnown_ = searching_;
        resultsKey_ = resultsKey;
        results_->setGames(searchResults());
    }
    results_->setVisible(!results_->games().isEmpty());
    separator_->setVisible(searching_ || !results_->games().isEmpty());
    // The logo names the platform whose games follow, so it needs both a single platform and games
    // to show.
    const bool logo = !main_->games().isEmpty() && selected_ >= 0 && selected_ < platforms_.size();
    static_cast<grid_parts::Separator*>(separator_)->setLogo(logo ? platforms_[selected_].newIconUrl() : QString());
    main_->setVisible(!main_->games().isEmpty());
    sizeColumns();
    updateGeometry();
}

void ExpandableGridView::placeBanner()
{
    const bool selected = selected_ >= 0 && selected_ < platforms_.size();
    // A missing figure and a figure of zero both mean no banner.
    const bool shows = selected && jackpotValue_ && *jackpotValue_ > 0;
    const std::optional<qint64> platform = shows ? std::optional<qint64>(platforms_[selected_].id) : std::nullopt;
    // Nothing changed for the banner: a rebuild caused by typing ends here and leaves the running
    // counter alone. Without a banner before or after, both sides are empty and it ends here too.
    if (platform == bannerPlatform_ && (banner_ != nullptr) == shows)
        return;
    // banner_ turns null by itself when the widget is deleted, so the comparison above stays right
    // even if no new banner follows.
    delete banner_.data();
    bannerPlatform_ = platform;
    bannerHolder_->setVisible(shows);
    if (!shows)
        return;
    // A new banner for another platform: its counter starts afresh.
    banner_ = look_.banner(*platform, platforms_[selected_], jackpotValue_, bannerHolder_, *clock_);
    bannerHolder_->layout()->addWidget(banner_);
}
