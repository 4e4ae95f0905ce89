/*
 * Shows either the recent-games grid or a log-in prompt, depending on AuthManager's state. The
 * constructor and the user and token signals all lead to rebuild(), which replaces the whole
 * content only when the logged-in state differs from the one shown. grid_, view_, hint_ and login_
 * point into the current content and are null when it lacks that part, so code outside rebuild()
 * tests them first. resizeEvent() and rebuild() share sizeView(), which limits the width of the
 * scrolled grid.
 */
#include "pages/gsp/recent_game_page.h"

#include "component/border_button.h"
#include "component/origin_style.h"
#include "component/recent_game_gridview.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/style.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

RecentGamePage::Look RecentGamePage::Look::origin()
{
    const auto& st = originStyles().recentPage;
    Look look;
    // The theme is read when the button is made, so each rebuilt prompt takes the colours of that
    // moment. `st` is captured by reference and must outlive the Look.
    look.loginButton = [&st](const std::function<void()>& onTap, QWidget* parent) -> QAbstractButton* {
        const ThemeManager& theme = ThemeManager::instance();
        BorderButton::Options options{.filled = true,
                                      .fillColor = theme.loginBtnColor(),
                                      .borderColor = theme.loginBtnBorderColor(),
                                      .textColor = theme.loginTextColor(),
                                      .width = qreal(st.loginButton.width()),
                                      .height = qreal(st.loginButton.height())};
        if (const std::optional<ThemeGradient> gradient = theme.loginBtnLg()) {
            // Laid out in a unit square and set to ObjectMode, the gradient scales with what it
            // fills: 0.5 is the middle of the button at any size.
            QLinearGradient spanning = gradient->toLinearGradient(QRectF(0, 0, 1, 1));
            spanning.setCoordinateMode(QGradient::ObjectMode);
            options.gradient = spanning;
        }
        return new BorderButton(i18n("loginBtnTitle"), onTap, options, parent);
    };
    // The log-in page in place of every page.
    look.logIn = [](QWidget* page) {
        // Outside a navigator there is nowhere to go, and the tap does nothing.
        if (engine::Navigator* nav = engine::Navigator::of(page))
            nav->pushNamedAndRemoveUntil(QStringLiteral("/login"), engine::routes::none());
    };
    return look;
}

RecentGamePage::RecentGamePage(qint64 hallId, QWidget* parent) : RecentGamePage(Look::origin(), hallId, parent) {}

RecentGamePage::RecentGamePage(Look look, qint64 hallId, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), hallId_(hallId)
{
    // rebuild() adds its content through layout(), so this column must exist before the call at
    // the end.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    AuthManager& auth = AuthManager::instance();
    connect(&auth, &AuthManager::userChanged, this, &RecentGamePage::rebuild);
    connect(&auth, &AuthManager::tokenChanged, this, &RecentGamePage::rebuild);
    connect(&auth, &AuthManager::amtNeedReloadChanged, this, [this] {
        // A game was played (or the list took it in): the grid decides whether to load again.
        if (grid_)
            grid_->surroundingsChanged();
    });
    rebuild();
}

void RecentGamePage::rebuild()
{
    const auto& st = originStyles().recentPage;
    const bool loggedIn = AuthManager::instance().isLogin();
    // User and token may both change in one log-in; the second signal finds the state already
    // shown and keeps the grid with its scroll position. built_ lets the first call through
    // whatever shownLoggedIn_ holds.
    if (built_ && loggedIn == shownLoggedIn_)
        return;
    built_ = true;
    shownLoggedIn_ = loggedIn;
    // Takes the grid, hint, button and scroll area with it as its children, so the pointers to
    // them are reset at once, before a signal or resize could use them.
    delete content_;
    grid_ = nullptr;
    hint_ = nullptr;
    login_ = nullptr;
    view_ = nullptr;

    if (loggedIn) {
        content_ = new QWidget(this);
        auto* column = new QVBoxLayout(content_);
        column->setContentsMargins(0, st.top, 0, 0);
        auto* area = new QScrollArea(content_);
        area->setFrameShape(QFrame::NoFrame);
        // Makes the grid follow the viewport's width; with the horizontal bar off, a wider grid
        // would be cut off out of reach.
        area->setWidgetResizable(true);
        area->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid_ = new RecentGameGridView(hallId_);
        area->setWidget(grid_);
        // setWidget() turns the fill on: the page's ground shows through.
        grid_->setAutoFillBackground(false);
        // Centred where it is narrower than the page.
        auto* centred = new QHBoxLayout;
        centred->setContentsMargins(0, 0, 0, 0);
        centred->addStretch();
        centred->addWidget(area, 1);
        centred->addStretch();
        column->addLayout(centred);
        // Set before sizeView(), which returns at once while view_ is null. The call is needed
        // here because a rebuild need not come with a resize.
        view_ = area;
        sizeView();
        layout()->addWidget(content_);
        return;
    }

    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    hint_ = new QLabel(i18n("notLoggedinHint"), content_);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    kit::applyText(hint_, {.fontSize = st.hintSize, .color = ThemeManager::instance().gameTitleColor()});
    column->addWidget(hint_);
    column->addSpacing(st.hintGap);
    QAbstractButton* button = look_.loginButton([this] { look_.logIn(this); }, content_);
    login_ = button;
    column->addWidget(button, 0, Qt::AlignHCenter);
    // Against the stretch of 1 above, this sets the prompt higher than the middle: of 300 free
    // pixels, 100 go above and 200 below.
    column->addStretch(2);
    layout()->addWidget(content_);
}

void RecentGamePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeView();
}

void RecentGamePage::sizeView()
{
    if (!view_ || look_.wideShare <= 0)
        return;
    const int screen = layout_util::screenWidth(this);
    // With a share of 0.5, a wide screen of 1600 limits the view to 800. QWIDGETSIZE_MAX lifts a
    // limit set earlier, when the screen width no longer counts as wide.
    view_->setMaximumWidth(layout_util::isLayWidBig(screen) ? qRound(screen * look_.wideShare) : QWIDGETSIZE_MAX);
}
