#include "malaysia_app/pages/malaysia_home_page.h"

#include "engine/after_paint.h"
#include "engine/asset_paint.h"
#include "engine/assets.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "engine/system_chrome.h"
#include "flows/failure_handler.h"
#include "flows/kept_session.h"
#include "flows/share_page.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "main.h"
#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/pages/malaysia_home_app_bar.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/blank_pop.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "malaysia_app/widget/user_info.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "util/deep_link.h"
#include "util/theme/theme_manager.h"
#include "util/used_exception.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The home pages that exist: after a log-in a new one lies over the old, and a forced log-out
// builds the new one before the old ones are destroyed.
int& livingPages()
{
    static int count = 0;
    return count;
}

// The share code of the start link is shown once, by the first home page of the process.
bool& startShareHandled()
{
    static bool handled = false;
    return handled;
}

}  // namespace

const MalaysiaHomeParts& MalaysiaHomePage::parts()
{
    return my_routes::homeParts();
}

void MalaysiaHomePage::resetForTesting()
{
    startShareHandled() = false;
}

MalaysiaHomePage::MalaysiaHomePage(bool isRegister, std::optional<QString> code,
                                   std::optional<int> reportIndex, bool fromLink, bool openPromotion,
                                   QWidget* parent)
    : QWidget(parent),
      isRegister_(isRegister),
      code_(std::move(code)),
      reportIndex_(reportIndex),
      fromLink_(fromLink),
      openPromotion_(openPromotion)
{
    // The system back action never leaves the home page.
    setProperty(engine::Route::kRefusesBack, true);
    // Portrait only, while a home page lives.
    ++livingPages();
    engine::systemChrome().setPreferredOrientations({engine::DeviceOrientation::portraitUp});

    if (const auto& lobby = my_routes::homeParts().lobby)
        lobby_ = lobby();
    if (!lobby_) {
        lobby_ = new QWidget;
        lobby_->setObjectName(QStringLiteral("lobbyPlaceholder"));
    }
    lobby_->setParent(this);

    const App& app = AuthManager::instance().app();
    const std::optional<SiteInfo>& site = AuthManager::instance().siteInfo();
    const QString licence = site ? site->livechatLicense.value_or(QString()) : QString();
    if (app.showLiveChat && !licence.isEmpty() && my_routes::homeParts().liveChat) {
        liveChat_ = my_routes::homeParts().liveChat(licence);
        if (liveChat_)
            liveChat_->setParent(this);
    }
    rebuild();

    connect(&platform::services().deepLinks(), &platform::DeepLinks::linkReceived, this,
            &MalaysiaHomePage::streamListen);
    // The start dialogs need the page on its route, which the navigator does right after it
    // built the page.
    QTimer::singleShot(0, this, &MalaysiaHomePage::start);
}

MalaysiaHomePage::~MalaysiaHomePage()
{
    // The start-up orientations come back with the last home page only: the old pages a forced
    // log-out removes are destroyed after the new one has locked portrait, which their going
    // must not undo.
    if (--livingPages() == 0)
        engine::systemChrome().setPreferredOrientations(engine::startupOrientations());
}

UserInfoButton* MalaysiaHomePage::userButton() const
{
    return appBar_ ? appBar_->user_ : nullptr;
}

MyAmountCard* MalaysiaHomePage::amountCard() const
{
    return appBar_ ? appBar_->card_ : nullptr;
}

QWidget* MalaysiaHomePage::appBar() const
{
    return appBar_;
}

QRect MalaysiaHomePage::bannerPicture() const
{
    return appBar_ ? appBar_->bannerPicture() : QRect();
}

void MalaysiaHomePage::rebuild()
{
    const bool loggedIn = AuthManager::instance().isLogin();
    // A bar of the same form keeps its controls: they follow the session themselves, and a new user
    // button would ask the site for the user again on every rebuild.
    if (!appBar_ || loggedIn != loggedInBar_) {
        loggedInBar_ = loggedIn;
        if (appBar_)
            appBar_->deleteLater();
        appBar_ = new AppBar(this, loggedInBar_);
        layoutChildren();
        appBar_->show();
    }
    if (liveChat_)
        liveChat_->raise();
    emit rebuilt();
}

void MalaysiaHomePage::layoutChildren()
{
    const auto& ab = myStyles().homeAppBar;
    if (appBar_)
        appBar_->setGeometry(0, 0, width(), ab.height);
    if (lobby_)
        lobby_->setGeometry(0, ab.height, width(), qMax(0, height() - ab.height));
    if (liveChat_) {
        const QSize size = liveChat_->sizeHint();
        liveChat_->setGeometry(width() - size.width(), height() - size.height(), size.width(), size.height());
    }
}

void MalaysiaHomePage::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

namespace {

// The background as the page draws it: fitted to the page, then repeated over whatever the fit
// leaves uncovered. The tile is the fitted picture, decoded at that size.
struct BackgroundTile {
    QString path;
    QRectF box;
    QSize size;          // logical pixels
    QSize devicePixels;
};

std::optional<BackgroundTile> backgroundTile(const QSize& page, qreal devicePixelRatio)
{
    const QString path = ThemeManager::instance().mainBgPath();
    const QSize stored = engine::assets::storedSize(path);
    if (stored.isEmpty() || page.isEmpty())
        return std::nullopt;
    const QRectF box = engine::fittedRect(ThemeManager::instance().mainBgFit(), QSizeF(stored),
                                          QRectF(QPointF(0, 0), QSizeF(page)));
    const QSize tile = box.size().toSize().expandedTo(QSize(1, 1));
    return BackgroundTile{path, box, tile, tile * devicePixelRatio};
}

}  // namespace

void MalaysiaHomePage::preparePictures(const QSize& pageSize, qreal devicePixelRatio)
{
    if (const auto tile = backgroundTile(pageSize, devicePixelRatio))
        engine::assets::prepareAt(tile->path, tile->devicePixels);
    const ThemeManager& theme = ThemeManager::instance();
    // The theme's pictures on the first frame: the menu button, the jackpot banner, the lobby's side
    // buttons and its ranking button.
    for (const QString& picture : {theme.menuIconPath(), theme.jpbgPath(), theme.searchImgPath(), theme.builtinImgPath(),
                                   theme.morebtnPath()})
        engine::assets::prepare(picture);
}

QList<QFont> MalaysiaHomePage::firstFrameFonts()
{
    return {MyIndexMoreBtn::titleStyle().font(), SmallLoginButton::textFont(QFont())};
}

void MalaysiaHomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto tile = backgroundTile(size(), devicePixelRatioF());
    if (tile) {
        const QString key = QStringLiteral("%1|%2x%3")
                                .arg(tile->path)
                                .arg(tile->devicePixels.width())
                                .arg(tile->devicePixels.height());
        if (key != backgroundTileKey_ || backgroundTile_.isNull()) {
            backgroundTile_ = engine::assets::pixmapAt(tile->path, tile->devicePixels, devicePixelRatioF());
            backgroundTileKey_ = key;
        }
    }
    if (!tile || backgroundTile_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    const QSize step = tile->size;
    engine::assets::paintTiled(p, rect(), backgroundTile_,
                               QPoint(int(-tile->box.left()) % step.width(), int(-tile->box.top()) % step.height()));
}

namespace {

// Continues after the page has gone: the session still has to be settled.
QCoro::Task<void> restoreStoredSession(QPointer<MalaysiaHomePage> page)
{
    const kit::KeptSession kept = kit::afterRestore(co_await session_flow::restore());
    if (!page)
        co_return;
    if (kept.redraw)
        page->rebuild();
    if (kept.restored)
        page->hasLoginHandle();
    emit page->restoreFinished(kept.restored);
}

}  // namespace

void MalaysiaHomePage::start()
{
    AuthManager& auth = AuthManager::instance();
    if (auth.isLogin()) {
        hasLoginHandle();
    } else if (isRegister_ && !code_.value_or(QString()).isEmpty()) {
        // A referral link: the sign-up dialog, and no restore of a stored session on this page.
        openRegister(code_);
    } else {
        // Reading the stored session loads the key store's library: after the page is drawn.
        engine::afterNextPaint(this, [this] { kit::detach(restoreStoredSession(this), "session restore"); });
    }

    // A start link that carried only a share code: the first home page shows the share page
    // (the layout has no share route of its own, so the code would otherwise be lost).
    if (!startShareHandled() && !main_routine::startCode() && main_routine::startShareCode()) {
        if (engine::Navigator* navigator = engine::Navigator::of(this))
            navigator->openPage(new SharePage(main_routine::startShareCode()), QStringLiteral("share"));
    }
    // Whatever it found, the first home page has had its turn.
    startShareHandled() = true;

    if (openPromotion_)
        openReportOrLogin(8);
    if (reportIndex_)
        openReportOrLogin(*reportIndex_);
}

engine::Route* MalaysiaHomePage::openRegister(const std::optional<QString>& code)
{
    return RegisterDialog::open(this, code, RegisterDialog::kWidthFromHome);
}

engine::Route* MalaysiaHomePage::openReportOrLogin(std::optional<int> tab)
{
    if (!AuthManager::instance().isLogin())
        return LoginDialog::open(this);
    if (const auto& report = my_routes::homeParts().reportCentre) {
        if (QWidget* content = report(tab))
            return MyDialog::square(content, this);
    }
    return nullptr;
}

void MalaysiaHomePage::hasLoginHandle()
{
    kit::detach(getUserInfo(), "user fetch");
    kit::detach(fetchSlides(), "slides fetch");
}

QCoro::Task<void> MalaysiaHomePage::getUserInfo()
{
    QPointer<MalaysiaHomePage> self = this;
    try {
        const session_flow::Refresh taken = co_await session_flow::refreshUser();
        if (taken == session_flow::Refresh::Empty && self)
            self->rebuild();
    } catch (...) {
        // A failed second look at the user changes nothing.
    }
}

QCoro::Task<void> MalaysiaHomePage::fetchSlides()
{
    // A failed request shows no slides.
    const auto answer = co_await kit::guarded(this, kit::notices::slides());
    if (answer.dropped)
        co_return;
    const QList<Slideshow> slides = answer.value.value_or(QList<Slideshow>{});
    bool shown = false;
    const auto& carousel = my_routes::homeParts().slides;
    if (!slides.isEmpty() && !fromLink_ && carousel) {
        if (QWidget* content = carousel(slides)) {
            MyDialog::square(content, this, QMarginsF(0, 0, 0, 0));
            rebuild();
            shown = true;
        }
    }
    emit slidesChecked(shown);
}

void MalaysiaHomePage::streamListen(const QUrl& link)
{
    const deep_link::Codes codes = deep_link::codesOf(link.isEmpty() ? std::nullopt : std::optional(link),
                                                      deep_link::Arrival::whileRunning);
    if (!codes.any())
        return;
    if (AuthManager::instance().app().appName.toLower() == QStringLiteral("nubrel"))
        return;
    // Home pages above one another each listen; only the top one answers, so one link opens one
    // dialog.
    if (engine::Navigator* navigator = engine::Navigator::of(this)) {
        const QList<engine::Route*> routes = navigator->routes();
        for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
            if (qobject_cast<MalaysiaHomePage*>((*it)->content())) {
                if ((*it)->content() != this)
                    return;
                break;
            }
        }
    }
    if (codes.code) {
        openRegister(codes.code);
        return;
    }
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->openPage(new SharePage(codes.shareCode), QStringLiteral("share"));
}

void MalaysiaHomePage::openNews()
{
    if (const auto& report = my_routes::homeParts().reportCentre) {
        if (QWidget* content = report(std::nullopt))
            MyDialog::square(content, this);
    }
}

void MalaysiaHomePage::openMenu()
{
    const auto& ab = myStyles().homeAppBar;
    const auto& menu = my_routes::homeParts().popMenu;
    if (!menu)
        return;
    QPointer<MalaysiaHomePage> self = this;
    QWidget* content = menu([self] {
        if (self)
            self->rebuild();
    });
    if (!content)
        return;
    const QMargins hang(0, ab.popMenuTop, ab.popMenuRight, 0);
    MyDialog::dialogWithOffset(new BlankPop(content, BlankPop::anchored(Qt::AlignTop | Qt::AlignRight, hang)), this,
                               my_dialog::fromTop);
}
