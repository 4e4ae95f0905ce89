/*
 * Builds the home page as rows placed by hand over one painted background. The constructor takes
 * the tab's page and the top bar from the page table's parts, adds the strip and the bottom bar,
 * calls rebuild() and then starts the shared flow. rebuild() refreshes the bar, replaces the
 * marquee when its text or theme changed and ends in layoutChildren(), which also runs on a resize
 * and once the bottom bar has loaded. The drawer and the bottom bar report back through
 * backToHome().
 */
#include "template5_app/page/t5_home_page.h"

#include "engine/navigator.h"
#include "pages/home_flow.h"
#include "services/auth_manager.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "template5_app/page/l5_settings_page.h"
#include "template5_app/page/t5_page_table.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QPainter>


// Under the top bar, in the theme's gradient, when the theme has one.
class T5HomePage::Strip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The brush gets the strip's own rectangle, so the gradient spans the strip and not the
        // page.
        if (const auto& colours = T5ThemeManager::instance().appbarBottomBarColor())
            QPainter(this).fillRect(rect(), colours->brush(QRectF(rect())));
    }
};

const T5HomeParts& T5HomePage::parts() { return t5_pages::homeParts(); }

T5HomePage::T5HomePage(const t5_routes::HomeOpening& opening, QWidget* parent) : QWidget(parent), opening_(opening)
{
    // The system back action never leaves the home page.
    setProperty(engine::Route::kRefusesBack, true);

    tabPage_ = HomePage::makeTabPage(opening_.tab, t5_pages::homeParts().lobby);
    if (tabPage_.page) {
        // Qt hides a widget when its parent is set, so show() has to follow setParent().
        tabPage_.page->setParent(this);
        tabPage_.page->show();
    }

    // The bar callbacks hold this QPointer instead of the page, so one that runs after the page is
    // gone does nothing.
    QPointer<T5HomePage> self(this);
    if (const auto& make = t5_pages::homeParts().appBar)
        bar_ = make([self] {
            if (self)
                self->openDrawer();
        });
    if (bar_.bar) {
        bar_.bar->setParent(this);
        bar_.bar->show();
    } else {
        // The bar's place, empty without a bar.
        barSpace_ = new QWidget(this);
        barSpace_->setFixedHeight(t5Styles().home.barHeight);
    }
    strip_ = new Strip(this);

    // Over the body, which reaches behind it.
    bottomBar_ = new T5BottomNavigationBar([self] {
        if (self)
            self->backToHome();
    }, this);
    connect(bottomBar_, &T5BottomNavigationBar::loaded, this, &T5HomePage::layoutChildren);

    // Comes after strip_ and bottomBar_ are made, because layoutChildren() uses both without a
    // null check.
    rebuild();

    flow_ = new HomeFlow(this, {
        .tab = opening_.tab,
        .rebuild = [this] { rebuild(); },
        .mePage = [] {
            const auto& me = HomePage::parts().me;
            return me ? me().page : nullptr;
        },
        .openForm = opening_.logIn || opening_.signUp ? std::function<void()>([this] { openForm(); })
                                                       : std::function<void()>(),
        .openSignUp = [this](const QString& code) {
            if (const auto& signUp = t5_pages::homeParts().signUp)
                signUp(this, code);
        },
    });
}

T5HomePage::~T5HomePage() = default;

void T5HomePage::openForm()
{
    const T5HomeParts& parts = t5_pages::homeParts();
    // The log-in flag is tested first: it wins if both are set, and a missing logIn part does not
    // fall through to the sign-up form.
    if (opening_.logIn) {
        if (parts.logIn)
            parts.logIn(this);
    } else if (opening_.signUp) {
        if (parts.signUp)
            parts.signUp(this, opening_.referralCode);
    }
}

void T5HomePage::rebuild()
{
    if (bar_.rebuild)
        bar_.rebuild();
    const QString text = AuthManager::instance().marqueeText();
    // The marquee takes its text colour from the theme when it is made.
    const T5AppTheme* theme = &T5ThemeManager::instance().currentTheme();
    // The theme is compared by address. While text and theme stay the same the row keeps its
    // widget, or its placeholder, however often rebuild() runs.
    if (!marquee_ || text != marqueeShown_ || theme != marqueeTheme_) {
        marqueeShown_ = text;
        marqueeTheme_ = theme;
        if (marquee_)
            marquee_->deleteLater();
        marquee_ = nullptr;
        if (const auto& make = t5_pages::homeParts().marquee)
            marquee_ = make(text);
        if (!marquee_) {
            // The marquee's place, empty without a marquee row.
            marquee_ = new QWidget;
            marquee_->setFixedHeight(t5Styles().home.marqueeHeight);
        }
        marquee_->setParent(this);
        marquee_->show();
    }
    layoutChildren();
    update();
    // Sent last, when the new marquee already has its place. The constructor's own call sends it
    // while flow_ is still null.
    emit rebuilt();
}

// Stacks the rows from the top, y being the next free line. For example, at height 800 with a bar
// of 50, a strip of 4 and a marquee of 30, the tab page starts at 84 and is 716 high; a bottom bar
// of 60 then covers its last 60 pixels.
void T5HomePage::layoutChildren()
{
    const auto& hs = t5Styles().home;
    int y = 0;
    QWidget* bar = bar_.bar ? bar_.bar : barSpace_;
    const int barHeight = bar_.bar ? qMax(bar->sizeHint().height(), bar->minimumHeight()) : hs.barHeight;
    bar->setGeometry(0, y, width(), barHeight);
    y += barHeight;
    const bool stripShown = T5ThemeManager::instance().appbarBottomBarColor().has_value();
    strip_->setVisible(stripShown);
    if (stripShown) {
        strip_->setGeometry(0, y, width(), hs.stripHeight);
        y += hs.stripHeight;
    }
    if (marquee_) {
        // A plain QWidget without a layout has a size hint of -1, so the placeholder's fixed
        // height counts only through minimumHeight().
        const int h = qMax(marquee_->sizeHint().height(), marquee_->minimumHeight());
        marquee_->setGeometry(0, y, width(), h);
        y += h;
    }
    if (tabPage_.page)
        tabPage_.page->setGeometry(0, y, width(), qMax(0, height() - y));
    const int bottom = bottomBar_->sizeHint().height();
    bottomBar_->setGeometry(0, height() - bottom, width(), bottom);
    // A marquee made by a later rebuild() is a newer sibling and would otherwise stack above the
    // bottom bar.
    bottomBar_->raise();
}

void T5HomePage::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void T5HomePage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), T5ThemeManager::instance().bgColor().brush(QRectF(rect())));
}

engine::Route* T5HomePage::openDrawer()
{
    QPointer<T5HomePage> self(this);
    auto* drawer = new L5SettingsPage([self] {
        if (self)
            self->backToHome();
    });
    // Whatever happened in the drawer (a log-out, a new theme), the tab and the page follow.
    return openSideDrawer(drawer, this, Qt::LeftEdge, [self] {
        if (!self)
            return;
        // The tab is refreshed only here, after the drawer; backToHome() leaves it alone.
        if (self->tabPage_.refresh)
            self->tabPage_.refresh();
        self->rebuild();
    });
}

void T5HomePage::backToHome()
{
    // Marked before rebuild(), so whatever the rebuild or its signal sets off already finds the
    // balances due.
    AuthManager::instance().setAmtNeedReload();
    rebuild();
}
