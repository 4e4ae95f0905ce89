/*
 * Switches the lobby's content between a game grid and a platform list, and keeps the side panel
 * in step. setPlatforms() is the entry point: it stores the hall's platforms, resets the choice,
 * creates the needed view on first use, sets what is visible and only then places the children. A
 * choice in the provider bar comes back through choosePlatform() and refills the grid. The search
 * page opens with the platforms, mode and choice held here.
 */
#include "malaysia_app/lobby/my_slot_page.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/paint.h"
#include "malaysia_app/lobby/announce_content.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/maker_bar.h"
#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/lobby/my_search_page.h"
#include "malaysia_app/style/my_palette.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "util/theme/theme_manager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A side button: the theme's button gradient holding a picture.
class SideButton : public Tappable<QWidget> {
public:
    // The asset's path serves as the accessible name too.
    SideButton(QString asset, std::function<void()> onTap, QWidget* parent)
        : Tappable<QWidget>(std::move(onTap), parent), asset_(std::move(asset))
    {
        const auto& sd = myStyles().lobby.side;
        setFixedHeight(sd.buttonHeight);
        setAccessibleName(asset_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& sd = myStyles().lobby.side;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), ThemeManager::instance().btnBg().brush(QRectF(rect())));
        const QPixmap picture =
            engine::assets::pixmap(asset_, QSize(sd.buttonPicture, sd.buttonPicture), devicePixelRatioF());
        if (picture.isNull())
            return;
        // From device pixels to logical ones, so the picture is centred at its real size on dense
        // screens.
        const QSizeF s = QSizeF(picture.size()) / picture.devicePixelRatio();
        p.drawPixmap(QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()), picture,
                     QRectF(picture.rect()));
    }
private:
    QString asset_;
};

}  // namespace

MySlotPage::MySlotPage(QWidget* parent)
    : QWidget(parent),
      makerBar_(new MakerBar(this)),
      searchButton_(new SideButton(ThemeManager::instance().searchImgPath(), [this] { openSearch(); }, this)),
      bulletinButton_(new SideButton(ThemeManager::instance().builtinImgPath(), [this] { openBulletin(); }, this)),
      moreButton_(new MyIndexMoreBtn(this))
{
    connect(makerBar_, &MakerBar::platformChosen, this, &MySlotPage::choosePlatform);
    // Placed by layoutChildren(). Shown before that without a size of its own, the bar would first
    // be sized to its hint, which measures a font nothing on the page draws with: on the first
    // frame, a font set up for nothing.
    makerBar_->resize(0, 0);
    // Starts in the empty state: no grid or list is made, and the search button is hidden until a
    // hall brings platforms.
    setPlatforms({}, false, 0);
}

void MySlotPage::setPlatforms(QList<GameCatagory> platforms, bool listMode, qint64 hallId)
{
    platforms_ = std::move(platforms);
    listMode_ = listMode;
    hallId_ = hallId;
    // An index from the former hall could point past the end of the new list.
    chosen_ = 0;
    makerBar_->setPlatforms(platforms_, hallId_);
    const bool any = !platforms_.isEmpty();
    // The grid and the list are made for the first hall that shows them (placed below): the home
    // page's first frame comes before the halls, and most lobbies never show a list.
    if (any && !listMode_ && !grid_) {
        grid_ = new GameListGridview(this);
        grid_->resize(0, 0);
    }
    if (any && listMode_ && !list_) {
        list_ = new GameListListView(this);
        list_->resize(0, 0);
    }
    makerBar_->setVisible(!listMode_);
    searchButton_->setVisible(any);
    // A view that already exists but is not wanted now is both hidden and emptied, so it keeps no
    // games of an earlier hall.
    if (grid_) {
        grid_->setVisible(any && !listMode_);
        grid_->setGames(any && !listMode_ ? platforms_.first().gamePlatformDetail : QList<Game>());
    }
    if (list_) {
        list_->setVisible(any && listMode_);
        list_->setPlatforms(listMode_ ? platforms_ : QList<GameCatagory>());
    }
    // Must follow the visibility changes above, because the placing asks whether the search button
    // is shown.
    layoutChildren();
    // The button column may have changed its height while the page kept its size, so its painted
    // box is asked for again.
    update();
}

// Positions outside the list are ignored. In list mode the choice is only recorded, as the list
// shows all platforms at once.
void MySlotPage::choosePlatform(int position)
{
    if (position < 0 || position >= platforms_.size())
        return;
    chosen_ = position;
    if (!listMode_ && grid_)
        grid_->setGames(platforms_.at(position).gamePlatformDetail);
}

// Returns null when the page has no navigator or the hall has no platforms; otherwise the search
// page gets copies of the lists, so a later setPlatforms() does not alter it.
engine::Route* MySlotPage::openSearch()
{
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (!navigator || platforms_.isEmpty())
        return nullptr;
    const QList<Game> games = chosen_ < platforms_.size() ? platforms_.at(chosen_).gamePlatformDetail : QList<Game>();
    return navigator->openPage(new MySearchPage(games, platforms_, listMode_), QStringLiteral("search"));
}

engine::Route* MySlotPage::openBulletin()
{
    const auto& nt = myStyles().lobby.notice;
    auto* content = new AnnounceContent(ContentTyep::activity);
    // The height is fixed before the box is built around the content.
    content->setFixedHeight(nt.boxHeight);
    return MyDialog::dialogWithOffset(new DialogLable(i18n("brulAnnounceTitle"), content, nt.dialogWidth), this);
}

// With a padding of 4, buttons of 40, gaps of 6 and a "more" button of 50, the column is 8 + 46 +
// 46 + 50 = 150 high, or 104 without the search button. Placing and painting both use this sum and
// must go on doing so.
int MySlotPage::buttonColumnHeight() const
{
    const auto& sd = myStyles().lobby.side;
    int h = 2 * sd.columnPadding;
    // isVisibleTo() answers for the button's own state even while the page itself is not shown,
    // when isVisible() would be false.
    if (searchButton_->isVisibleTo(this))
        h += sd.buttonHeight + sd.gap;
    h += sd.buttonHeight + sd.gap + sd.moreHeight;
    return h;
}

void MySlotPage::layoutChildren()
{
    const auto& sd = myStyles().lobby.side;
    const int columnHeight = buttonColumnHeight();
    // The column stands on the bottom edge, so a hidden search button makes it shorter from the
    // top and leaves the bar more room.
    const int columnTop = height() - columnHeight;
    int y = columnTop + sd.columnPadding;
    if (searchButton_->isVisibleTo(this)) {
        searchButton_->setGeometry(0, y, sd.width, sd.buttonHeight);
        y += sd.buttonHeight + sd.gap;
    }
    bulletinButton_->setGeometry(0, y, sd.width, sd.buttonHeight);
    y += sd.buttonHeight + sd.gap;
    moreButton_->setGeometry(0, y, sd.width, sd.moreHeight);
    // The provider bar takes the height above the buttons.
    makerBar_->setGeometry(0, 0, sd.width, qMax(0, columnTop));
    // Both views get the same place, all that is right of the panel; only the one made visible
    // shows.
    const QRect right(sd.width, 0, qMax(0, width() - sd.width), height());
    if (grid_)
        grid_->setGeometry(right);
    if (list_)
        list_->setGeometry(right);
}

void MySlotPage::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void MySlotPage::paintEvent(QPaintEvent*)
{
    const auto& sd = myStyles().lobby.side;
    // The button column's box: the side panel's colours from top to bottom.
    QPainter p(this);
    const int columnHeight = buttonColumnHeight();
    const QRect box(0, height() - columnHeight, sd.width, columnHeight);
    // The gradient is fitted to the column's box, not to the whole page, so its full range of
    // colours shows there.
    QLinearGradient fill = kit::onBox(kit::verticalGradient(my_palette::sidePanel()), QRectF(box));
    p.fillRect(box, fill);
}
