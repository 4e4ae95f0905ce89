#include "pages/home_flow.h"

#include "dialog/origin_layout_kit.h"
#include "dialog/popup_dialog.h"
#include "dialog/update_dialog.h"
#include "engine/after_paint.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/kept_session.h"
#include "flows/share_page.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "services/version_updater.h"
#include "util/deep_link.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

HomeFlow::HomeFlow(QWidget* page, Options options) : QObject(page), page_(page), options_(std::move(options))
{
    connect(&platform::services().deepLinks(), &platform::DeepLinks::linkReceived, this, &HomeFlow::streamListen);
    // Every passage through the inactive state (to the background, back, under an overlay).
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationInactive)
            return;
        AuthManager::instance().setAmtNeedReload();
        rebuild();
    });
    // What opens over the page needs the page on its route, which the navigator does right
    // after it built the page.
    QTimer::singleShot(0, this, &HomeFlow::start);
}

HomeFlow::~HomeFlow() = default;

HomeFlow* HomeFlow::of(const QWidget* page)
{
    return page ? page->findChild<HomeFlow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void HomeFlow::rebuild()
{
    if (options_.rebuild)
        options_.rebuild();
}

void HomeFlow::start()
{
    AuthManager& auth = AuthManager::instance();
    if (options_.tab == 4)
        onTapped();
    // Reading the key store loads its library (and the desktop's secret-service client behind
    // it): the kept session and the remembered pair are read once the page is drawn, which
    // neither of them can be shown on anyway, as the store answers later than that frame.
    const bool restore = !auth.isLogin() && !options_.openForm;
    // The first home page of the process.
    const bool first = auth.appFirstLoad();
    const bool remembered = first && options_.prefill;
    if (auth.isLogin())
        kit::detach(getUserInfo(), "user fetch");
    else if (options_.openForm)
        // A page opened to show a form makes no restore.
        options_.openForm();
    if (first)
        kit::detach(showPopups(), "pop-up announcements");
    if (restore || remembered) {
        engine::afterNextPaint(page_, [self = QPointer<HomeFlow>(this), restore, remembered] {
            if (self && restore)
                kit::detach(self->restoreKept(), "session restore");
            if (self && remembered)
                kit::detach(self->readRemembered(), "remembered account");
        });
    }
    kit::detach(getMarquee(Settings::instance().localeChanged()), "marquee");
    kit::detach(checkVersion(), "version check");
}

void HomeFlow::onTapped()
{
    engine::Navigator* navigator = engine::Navigator::of(page_);
    if (!navigator)
        return;
    if (AuthManager::instance().isLogin()) {
        if (QWidget* me = options_.mePage ? options_.mePage() : nullptr)
            navigator->openPage(me, QStringLiteral("/me"));
    } else {
        navigator->openNamed(QStringLiteral("/login"));
    }
}

QCoro::Task<void> HomeFlow::restoreKept()
{
    QPointer<HomeFlow> self(this);
    // Settled whatever becomes of the page: the session still has to be.
    const kit::KeptSession kept = kit::afterRestore(co_await session_flow::restore());
    if (!self)
        co_return;
    if (kept.redraw)
        self->rebuild();
    emit self->restoreFinished(kept.restored);
}

QCoro::Task<void> HomeFlow::getUserInfo()
{
    // A failure leaves the session as it is.
    const auto answer = co_await kit::guarded(this, session_flow::refreshUser());
    if (answer.dropped || answer.error || !answer.value)
        co_return;
    if (*answer.value == session_flow::Refresh::Empty)
        rebuild();
}

QCoro::Task<void> HomeFlow::getMarquee(bool again)
{
    // The client answers an empty list for a failure: the row then shows its placeholder.
    const auto answer = co_await kit::guarded(this, kit::notices::marquee());
    if (answer.dropped)
        co_return;
    QString text;
    for (const Marq& entry : answer.value.value_or(QList<Marq>{}))
        text += entry.content.value_or(QString());
    AuthManager::instance().setMarqueeText(text);
    rebuild();
    emit marqueeLoaded();
    // The language changed since the last look: once more, in the new language.
    if (again)
        kit::detach(getMarquee(false), "marquee");
}

QCoro::Task<void> HomeFlow::showPopups()
{
    // A failure shows nothing.
    const auto answer = co_await kit::guarded(this, kit::notices::popups());
    if (answer.dropped || !answer.value || answer.value->isEmpty())
        co_return;
    whenOnTop([this, list = *answer.value] { PopupDialog::show(page_, list); });
}

QCoro::Task<void> HomeFlow::readRemembered()
{
    const auto answer = co_await kit::guarded(this, Settings::instance().readMemberInfo());
    if (answer.dropped || !answer.value || !answer.value->found() || !answer.value->value)
        co_return;
    options_.prefill(answer.value->value->account, answer.value->value->password);
}

QCoro::Task<void> HomeFlow::checkVersion()
{
    const auto answer = co_await kit::guarded(this, VersionUpdater::instance().shouldUpdate());
    if (answer.dropped || !answer.value || !*answer.value)
        co_return;
    whenOnTop([this] { UpdateDialog::show(page_); });
}

bool HomeFlow::isOnTop() const
{
    engine::Navigator* navigator = engine::Navigator::of(page_);
    return navigator && navigator->current() && navigator->current()->content() == page_;
}

void HomeFlow::whenOnTop(std::function<void()> show)
{
    engine::Navigator* navigator = engine::Navigator::of(page_);
    if (!navigator)
        return;
    if (isOnTop()) {
        show();
        return;
    }
    // The wait ends with the flow (its context) or at the first time the page is on top.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(navigator, &engine::Navigator::stackChanged, this,
                          [this, connection, show = std::move(show)]() mutable {
                              if (!isOnTop())
                                  return;
                              QObject::disconnect(*connection);
                              const std::function<void()> run = std::move(show);
                              run();
                          });
}

void HomeFlow::streamListen(const QUrl& link)
{
    const deep_link::Codes codes = deep_link::codesOf(link.isEmpty() ? std::nullopt : std::optional(link),
                                                      deep_link::Arrival::whileRunning);
    if (!codes.any())
        return;
    engine::Navigator* navigator = engine::Navigator::of(page_);
    if (!navigator)
        return;
    // Only the home page nearest the top answers, so one link opens one page.
    const QList<engine::Route*> routes = navigator->routes();
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        if (HomeFlow::of((*it)->content())) {
            if ((*it)->content() != page_)
                return;
            break;
        }
    }
    if (codes.code) {
        if (options_.openSignUp)
            options_.openSignUp(*codes.code);
    } else {
        navigator->openPage(new SharePage(codes.shareCode), QStringLiteral("share"));
    }
}

engine::Route* openSideDrawer(QWidget* drawer, QWidget* context, Qt::Edge side, std::function<void()> closed)
{
    engine::Route* route = origin_layout::openDialog(drawer, context, true, engine::Route::Placement::Manual);
    if (!route)
        return nullptr;
    const auto place = [drawer = QPointer<QWidget>(drawer), side](const QSize& window) {
        if (!drawer)
            return;
        const int width = qMin(window.width(), drawer->sizeHint().width());
        drawer->setGeometry(side == Qt::LeftEdge ? 0 : window.width() - width, 0, width, window.height());
    };
    place(route->layer()->size());
    QObject::connect(route, &engine::Route::layerResized, drawer, place);
    if (closed)
        QObject::connect(route, &engine::Route::finished, context, [closed = std::move(closed)] { closed(); });
    return route;
}
