/*
 * Shows a bottom bar whose titles, pictures and order come from the site while the actions behind
 * them come from a fixed table. The constructor fills the table and then starts the load; once the
 * answer is in, each entry with a known id is joined to its built-in action and given a button. A
 * click passes by index through tap(), which checks the session before it runs the action; actions
 * that open a page go on to openPage(). items_ and buttons_ run in parallel, so one index serves
 * both. Whether the bar takes up height and paints its ground depends on the entries and on the
 * load's failure together.
 */
#include "template5_app/components/home/t5_bottom_navigation_bar.h"

#include "dialog/feedback_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/part_load.h"
#include "flows/site.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/t5_style.h"
#include "util/default_routes.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QPainter>
#include <QPointer>

using default_routes::Page;

// The font is installed as family "Allerta", style "Stencil", where it is not known by the one
// name.
QFont T5BottomNavigationBar::titleFont()
{
    // The application's font may carry a list of families, which would win over a family alone.
    const auto& bb = t5Styles().bottomBar;
    QFont font;
    // The lookup below keeps its first answer for the life of the process. The font therefore has
    // to be registered before the first call; one added later would still be asked for by family
    // and style.
    const QString family = QString::fromLatin1(bb.titleFamily);
    // Asked of the font database once: every button asks at every paint.
    static const bool knownByName = QFontDatabase::hasFamily(family);
    if (knownByName) {
        font.setFamilies({family});
    } else {
        font.setFamilies({QStringLiteral("Allerta")});
        font.setStyleName(QStringLiteral("Stencil"));
    }
    // Pixel sizes are whole numbers, so a fractional size is rounded: 12.5 becomes 13.
    font.setPixelSize(qRound(bb.titleSize));
    return font;
}

// One entry: the site's picture (in a circle of the theme's colour when it has one) over the
// title in capitals.
class T5BottomNavigationBar::ItemButton : public QAbstractButton {
public:
    ItemButton(const Item& item, QWidget* parent) : QAbstractButton(parent)
    {
        // The capitals are for painting alone; assistive tools get the title as the site wrote it.
        setText(item.title.toUpper());
        setAccessibleName(item.title);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        picture_ = new engine::NetworkImage(this);
        picture_->setObjectName(QStringLiteral("tabPicture"));
        // Always the site's current picture.
        picture_->setDiskCache(false);
        picture_->setFit(BoxFit::contain);
        // Mouse events over the picture go to the button, so a press there counts as a press on
        // the entry.
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture_->setUrl(QUrl(item.icon));
    }
    engine::NetworkImage* picture() const { return picture_; }

protected:
    // Centres circle, gap and title as one block. With a circle of 40, an icon of 24, a gap of 4
    // and a text height of 16, a button 80 high has a block of 60 starting at 10; the picture sits
    // 8 inside the circle and the title starts at 54.
    void resizeEvent(QResizeEvent*) override
    {
        const auto& bb = t5Styles().bottomBar;
        const QFontMetrics metrics(titleFont());
        const int block = bb.iconCircle + bb.titleGap + metrics.height();
        const int top = (height() - block) / 2;
        const int inset = (bb.iconCircle - bb.iconSize) / 2;
        circle_ = QRect((width() - bb.iconCircle) / 2, top, bb.iconCircle, bb.iconCircle);
        picture_->setGeometry(circle_.adjusted(inset, inset, -inset, -inset));
        // QRect::bottom() is the last row inside the rectangle, hence the 1 added to get past it.
        title_ = QRect(0, circle_.bottom() + 1 + bb.titleGap, width(), metrics.height());
    }

    // Paints from the back to the front: press shade, circle, title. The picture is a child widget
    // and so is drawn after this, on top of the circle.
    void paintEvent(QPaintEvent*) override
    {
        const auto& bb = t5Styles().bottomBar;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            p.fillRect(rect(), bb.pressShade);
        if (const std::optional<QColor>& circle = T5ThemeManager::instance().navigationIconColor()) {
            p.setPen(Qt::NoPen);
            p.setBrush(*circle);
            p.drawEllipse(circle_);
        }
        p.setFont(titleFont());
        p.setPen(bb.titleColor);
        p.drawText(title_, Qt::AlignHCenter | Qt::AlignTop,
                   p.fontMetrics().elidedText(text(), Qt::ElideRight, title_.width()));
    }

private:
    engine::NetworkImage* picture_ = nullptr;
    QRect circle_;
    QRect title_;
};

T5BottomNavigationBar::T5BottomNavigationBar(std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent),
      onRefresh_(std::move(onRefresh)),
      entriesLoad_(new kit::PartLoad(this,
                                     kit::variant(kit::layoutKit().styles().page,
                                                  [](kit::PageStyle& s) {
                                                      // In the titles' look, on the bar's ground.
                                                      const auto& bb = t5Styles().bottomBar;
                                                      s.stateText.color = bb.titleColor;
                                                      s.stateText.fontSize = bb.titleSize;
                                                      s.retry.text.fontSize = bb.titleSize;
                                                      s.retry.padding = bb.retryPadding;
                                                  }),
                                     [this] { kit::detach(get(), "tab bar"); }))
{
    const auto page = [this](Page which, bool refreshAfter = false) {
        return [this, which, refreshAfter] { openPage(int(which), refreshAfter); };
    };
    // The part is looked up at the tap and not when the table is built, so one set later is still
    // found; an empty one makes the tap do nothing.
    const auto part = [this](std::function<void(QWidget*)> T5HomeParts::*slot) {
        return [this, slot] {
            if (const auto& open = T5HomePage::parts().*slot)
                open(this);
        };
    };
    // Titles and icons name the entries; the site's own are shown.
    table_ = {
        {0, QStringLiteral("myWalletTitle"), QStringLiteral("wallet.png"), page(Page::wallet, true), true},
        {1, QStringLiteral("chpwdTitle"), QStringLiteral("password.png"), part(&T5HomeParts::changePassword), true},
        {2, QStringLiteral("gamePointCenterTitle"), QStringLiteral("game_point_center.png"), page(Page::gamePointCentre), true},
        {3, QStringLiteral("trRecordTitle"), QStringLiteral("trade.png"), page(Page::transRecord), true},
        {4, QStringLiteral("betRecordTitle"), QStringLiteral("game_point_center.png"), page(Page::betRecord), true},
        {5, QStringLiteral("mailTitle"), QStringLiteral("mail.png"), page(Page::mailBox), true},
        {6, QStringLiteral("referFriendsTitle"), QStringLiteral("friend.png"), page(Page::referFriends), true},
        {7, QStringLiteral("contactUsTitle"), QStringLiteral("contact.png"), part(&T5HomeParts::contacts), false},
        {8, QStringLiteral("transferSettingsTitle"), QStringLiteral("setting.png"), page(Page::setTrans), true},
        {9, QStringLiteral("appdlTitle"), QStringLiteral("download.png"), page(Page::appDownload), false},
        {10, QStringLiteral("feedbackTitle"), QStringLiteral("qa.png"), [this] { FeedbackDialog::show(this); }, true},
        // The session's end redraws the home page; the bar itself stays as it is.
        {11, QStringLiteral("logoutTitle"), QStringLiteral("sign_out.png"), [] { session_flow::logOut(); }, true},
        {12, QStringLiteral("depositPointsTitle2"), QStringLiteral("point_in.png"), page(Page::depositPoints), true},
        {13, QStringLiteral("withdrawPointsTitle"), QStringLiteral("point_out.png"), page(Page::withdrawPoints), true},
        {14, QStringLiteral("indexTabTitle"), QStringLiteral("home.png"),
         [this] {
             if (engine::Navigator* navigator = engine::Navigator::of(this))
                 navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
         },
         false},
        {15, QStringLiteral("actTitTitle"), QStringLiteral("active.png"), page(Page::promotionList), true},
        {16, QStringLiteral("我的最愛"), QStringLiteral("favorite.png"), [] {}, true},
        {17, QStringLiteral("歷史遊戲"), QStringLiteral("history.png"), [] {}, true},
    };
    // A fixed vertical policy makes sizeHint() the bar's exact height, so a change of the hint has
    // to be announced with updateGeometry().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Started last, because the answer is matched against table_.
    kit::detach(get(), "tab bar");
}

T5BottomNavigationBar::~T5BottomNavigationBar() = default;

// Searches by id and not by position, so the table's order does not matter. The result is a copy.
std::optional<T5BottomNavigationBar::Item> T5BottomNavigationBar::builtIn(int id) const
{
    for (const Item& item : table_)
        if (item.id == id)
            return item;
    return std::nullopt;
}

// value() answers nullptr for an index out of range.
QAbstractButton* T5BottomNavigationBar::button(int index) const
{
    return buttons_.value(index);
}

QCoro::Task<void> T5BottomNavigationBar::get()
{
    // An empty answer or a malformed one: the bar stays without height, and says nothing.
    const auto answer = co_await kit::guarded(this, kit::site::tabBar());
    // A dropped answer ends here, before a member is touched or loaded() is emitted.
    if (answer.dropped)
        co_return;
    // An answer without a usable list still counts as answered; the failure is shown for an error
    // alone.
    if (answer.error)
        entriesLoad_->failed(answer.error);
    else
        entriesLoad_->answered();
    if (answer.value && *answer.value) {
        for (const TabBarData& entry : **answer.value) {
            // An id past the range of int must not wrap onto a built-in one.
            const std::optional<Item> known = builtIn(int(entry.id));
            // An id of 4294967297 becomes 1 as an int and finds that entry, but the full id
            // differs from 1 and the entry is left out.
            if (!known || entry.id != known->id)
                continue;
            // Title and picture are the site's; the action and the need for a session stay the
            // table's. An id listed twice gives two entries.
            items_.append({known->id, entry.text, entry.imgUrl, known->action, known->needsLogIn});
        }
        // Makes a button for each item from 0 on, so it counts on items_ having been empty before
        // this answer.
        for (int i = 0; i < items_.size(); ++i) {
            auto* button = new ItemButton(items_.at(i), this);
            connect(button, &QAbstractButton::clicked, this, [this, i] { tap(i); });
            // A child made after its parent is on screen stays hidden until it is shown.
            button->show();
            buttons_.append(button);
        }
    }
    // Placed directly, since a retry that succeeds after a failure leaves the height as it was and
    // may bring no resize event.
    layoutItems();
    updateGeometry();
    update();
    emit loaded();
}

// The session is checked at the tap, so a log-in after the load counts at once and the buttons
// need no rebuilding.
void T5BottomNavigationBar::tap(int index)
{
    if (index < 0 || index >= items_.size())
        return;
    const Item& item = items_.at(index);
    if (item.needsLogIn && !AuthManager::instance().isLogin()) {
        if (const auto& logIn = T5HomePage::parts().logIn)
            logIn(this);
        return;
    }
    // A copy: the action may take the bar away.
    const std::function<void()> action = item.action;
    if (action)
        action();
}

void T5BottomNavigationBar::openPage(int which, bool refreshAfter)
{
    const Page page = Page(which);
    engine::Navigator* navigator = engine::Navigator::of(this);
    // Tested before the page is made; otherwise there would be a new widget with nobody to hand it
    // to.
    if (!navigator)
        return;
    QWidget* content = t5_routes::makePage(page);
    if (!content)
        return;
    // The transfer settings open as a dialog, the other pages as pages of the navigator.
    engine::Route* route = page == Page::setTrans ? origin_layout::openDialog(content, this, true)
                                                  : navigator->openPage(content);
    // The refresh waits until the opened page is finished. With the bar as the connection's
    // context, nothing is called once the bar is gone.
    if (route && refreshAfter)
        connect(route, &engine::Route::finished, this, [this] {
            if (onRefresh_)
                onRefresh_();
        });
}

// Height is 0 while there is neither an entry nor a failure, which covers the time before the
// first answer; either one gives the full height.
QSize T5BottomNavigationBar::sizeHint() const
{
    return QSize(0, items_.isEmpty() && !entriesLoad_->hasFailed() ? 0 : t5Styles().bottomBar.height);
}

void T5BottomNavigationBar::resizeEvent(QResizeEvent*)
{
    layoutItems();
}

void T5BottomNavigationBar::layoutItems()
{
    // Comes before the early return, as the failure needs its place just when there are no
    // buttons.
    entriesLoad_->failure()->setGeometry(rect());
    if (buttons_.isEmpty())
        return;
    // Side by side, equal widths; what is left of the division goes to the last.
    const int n = int(buttons_.size());
    // The return above keeps n from being 0. A width of 1000 over 3 buttons gives 333, 333 and
    // 334.
    const int each = width() / n;
    for (int i = 0; i < n; ++i)
        buttons_.at(i)->setGeometry(i * each, 0, i == n - 1 ? width() - i * each : each, height());
}

void T5BottomNavigationBar::paintEvent(QPaintEvent*)
{
    if (items_.isEmpty() && !entriesLoad_->hasFailed())
        return;
    QPainter(this).fillRect(rect(), T5ThemeManager::instance().navigationColor().brush(QRectF(rect())));
}
