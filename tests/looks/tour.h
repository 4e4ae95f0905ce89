#pragma once
// The screen tour's walker: one window of a layout, a language and a size against the demo site,
// kept while the rows of that walk follow one another (the tour's rows are ordered so), which
// logs in when a screen first needs a session and brings the window back to its base page after
// each screen. A screen is read once it has come to rest (textFaults of tests/support: no text of
// the client's cut, elided, broken inside a word or covered, the rows of its lists included), its
// picture kept in the build folder ("screens/looks" beside the test), and the faults known and
// left for later each must still be there (a row whose fault has gone fails the tour, so the list
// stays true).

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"
#include "flows/records/record_frame.h"
#include "my_app.h"
#include "networking/http_connect.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/language_switch.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/client_requests.h"
#include "support/demo_site.h"
#include "support/screens.h"
#include "support/text_faults.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>
#include <chrono>
#include <functional>
#include <memory>

namespace looks_tour {

using test_support::TextFault;

inline const QList<QSize> kSizes{{390, 844}, {768, 1024}};
inline const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("vi"),
                                    QStringLiteral("ms_MY")};

// Whether `w` is, or lies inside, a widget of the class named.
inline bool within(const QWidget* w, const char* className)
{
    for (const QWidget* up = w; up; up = up->parentWidget())
        if (up->inherits(className))
            return true;
    return false;
}

// Texts the rows of a list cut with an ellipsis on purpose, in every layout: a game tile's title
// (one line), the mail list's preview (the first nine characters of the text and "…") and, in the
// Malaysia wallet, a provider's title (at most two lines).
inline bool rowEllipsisByDesign(const QWidget* view, const QString& text)
{
    if (view->inherits("kit::GameGrid") || within(view, "ReportWallet"))
        return true;
    if (!within(view, "MailBoxPage") || !text.endsWith(QChar(0x2026)))
        return false;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.chopped(1));
    int count = 0;
    while (characters.toNextBoundary() != -1)
        ++count;
    return count == 9;
}

// A fault found and left for later: on which screen, the text, and its kind.
struct Pending {
    QString screen;
    QString text;
    TextFault::Kind kind;
    QString language;  // empty: any
    int width = 0;     // of the window; 0: any
};

// Waits until the client has no request on its way and the window has come to rest.
inline void quiet(QWidget* window)
{
    for (int round = 0; round < 3; ++round) {
        QTest::qWaitFor([] { return test_support::pathsUnderWay().isEmpty(); }, 8000);
        test_support::settle(window, 4000);
    }
}

// The widget of the top route: its layer (a dialog's frame and barrier) or its content.
inline QWidget* topOf(engine::Navigator* nav)
{
    engine::Route* route = nav->current();
    if (!route)
        return nullptr;
    return route->layer() ? route->layer() : route->content();
}

// The top-most route that shows a T (in its content or its layer); nullptr when none does.
template <typename T>
engine::Route* routeShowing(engine::Navigator* nav)
{
    const QList<engine::Route*> routes = nav->routes();
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        QWidget* holder = (*it)->layer() ? (*it)->layer() : (*it)->content();
        if (holder && (qobject_cast<T*>(holder) || holder->findChild<T*>()))
            return *it;
    }
    return nullptr;
}

// Closes the routes over `route` (pop-ups that opened over a new page are other screens').
inline void closeOver(engine::Navigator* nav, engine::Route* route)
{
    for (int i = 0; i < 10 && nav->current() && nav->current() != route; ++i) {
        nav->pop();
        quiet(nav);
    }
}

// The rows of the first record list inside `screen` once it has asked for its first page, as a
// player does with the filter it opens with (the list's frame opens with its panel and waits for
// Apply), of the kind of chip `kind` when one is given; the number of rows listed.
inline int applyRecords(QWidget* screen, int kind = -1)
{
    auto* frame = screen ? screen->findChild<kit::RecordFrame*>() : nullptr;
    if (!frame)
        return -1;
    if (kind >= 0) {
        const kit::FilterPanel& panel = frame->fetch().filter().panel();
        if (!panel.isOpen() || panel.chipType() != kit::BetChipType::platform)
            frame->tapKindButton();
        frame->tapChip(kind);
    }
    frame->tapApply();
    quiet(screen->window());
    return frame->list()->model() ? frame->list()->model()->rowCount() : -1;
}

// How one layout is walked: its routes, how it logs in and finds its home page.
struct Layout {
    QString name;  // "my", "origin", "t5"
    AppVersion version;
    // Opens the home page of a logged-in player and gives its route (pop-ups still over it).
    std::function<engine::Route*(engine::Navigator*)> openHome;
    test_support::TextFaultOptions options;
    QList<Pending> pending;
};

// One window of a layout, a language and a size.
class Walk {
public:
    Walk(const Layout& layout, const QString& origin, const QString& language, QSize size)
        : layout_(layout), origin_(origin), language_(language), size_(size),
          fixture_(test_support::AppFixture::Options{.timeout = std::chrono::seconds(10)})
    {
        AuthManager::instance().app().appVersion = layout.version;
        kit::resetLayoutKitForTesting();
        T5ThemeManager::instance().clearForTesting();
        ready_ = engine::Localization::instance().setLocale(language);
        HttpConnect::instance().setBaseUrl(QUrl(origin));
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        fixture_.openWindow(&MyApp::setRoutes, size);
        first_ = new QWidget;
        nav()->openPage(first_, QStringLiteral("/"));
        base_ = nav()->current();
    }

    bool ready() const { return ready_; }
    bool matches(const QString& layout, const QString& language, QSize size) const
    {
        return layout_.name == layout && language_ == language && size_ == size;
    }
    bool loggedIn() const { return home_ != nullptr; }
    const QString& language() const { return language_; }
    QSize size() const { return size_; }
    engine::Navigator* nav() const { return fixture_.nav.get(); }
    test_support::AppFixture& fixture() { return fixture_; }

    // The home page of the logged-in player, with nothing over it; logs in the first time.
    QWidget* home()
    {
        if (!home_) {
            if (!test_support::logInToDemo(origin_))
                return nullptr;
            AuthManager::instance().app().transferSettingsOn = true;
            engine::Route* route = layout_.openHome(nav());
            if (!route)
                return nullptr;
            quiet(nav());
            home_ = route->content();
            base_ = route;
        }
        // The slides and announcements that open over a new home page are other screens.
        closeOver(nav(), base_);
        return home_;
    }

    // Switches the language in the running client as a player does (the drawers' and the
    // settings' language lists): the window starts again at a fresh home page in that language,
    // which becomes the walk's base. False when the switch or the new home page did not come.
    bool switchLanguage(const QString& language)
    {
        if (!home() || !language_switch::choose(language, nav()))
            return false;
        language_ = language;
        const QPointer<QWidget> before = home_;
        // The home page is the first route (what opens over a new home page lies above it).
        if (!QTest::qWaitFor([this, before] { return !before && !nav()->routes().isEmpty() && nav()->routes().first()->content(); },
                             10000))
            return false;
        quiet(nav());
        base_ = nav()->routes().first();
        home_ = base_->content();
        closeOver(nav(), base_);
        return true;
    }

    // The home page once logged in, as it is (whatever is over it stays).
    QWidget* homePage() const { return home_; }

    // Closes whatever the last screen left over the base page.
    void back()
    {
        if (base_)
            closeOver(nav(), base_);
    }

private:
    const Layout& layout_;
    QString origin_;
    QString language_;
    QSize size_;
    bool ready_ = false;
    test_support::AppFixture fixture_;
    QPointer<QWidget> first_;
    QPointer<QWidget> home_;
    QPointer<engine::Route> base_;
};

// The end of a program of walks: its last window goes, the language and the template-5 theme
// the walks set go back to their defaults, and the demo site stops.
inline void endWalks(std::unique_ptr<Walk>& walk, test_support::DemoSite& site)
{
    walk.reset();
    engine::Localization::instance().setLocale(QStringLiteral("en"));
    T5ThemeManager::instance().clearForTesting();
    site.stop();
    test_support::endProcess();
}

// What a tour finds on the screens it reads against the faults known on them.
class Tour {
public:
    Tour(QString layout, QString language, QSize size, QList<Pending> pending = {})
        : layout_(std::move(layout)), language_(std::move(language)), size_(size), pending_(std::move(pending))
    {
        folder_ = test_support::screensFolder();
        folder_.mkpath(QStringLiteral("looks"));
        folder_.cd(QStringLiteral("looks"));
    }

    // Reads the screen `root` shows (once the window has come to rest) and keeps its picture.
    void look(const QString& screen, engine::Navigator* nav, QWidget* root, const test_support::TextFaultOptions& options = {})
    {
        quiet(nav);
        const QString name = QStringLiteral("%1_%2_%3_%4x%5").arg(layout_, screen, language_).arg(size_.width()).arg(size_.height());
        nav->grab().save(folder_.filePath(name + QStringLiteral(".png")));
        if (!root) {
            unexpected_.append(QStringLiteral("%1: nothing to read").arg(screen));
            return;
        }
        for (const TextFault& fault : test_support::textFaults(root, options)) {
            const qsizetype row = pendingRow(screen, fault);
            if (row >= 0)
                pendingSeen_.insert(row);
            else
                unexpected_.append(QStringLiteral("%1: %2").arg(screen, test_support::describe(fault)));
        }
        looked_.insert(screen);
    }

    // Every fault found that is not known, and every known one of a screen looked at that has
    // gone; empty when the tour is as it should be.
    QStringList verdict() const
    {
        QStringList out = unexpected_;
        for (qsizetype i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            const bool applies = looked_.contains(p.screen) && (p.language.isEmpty() || p.language == language_) &&
                                 (p.width == 0 || p.width == size_.width());
            if (applies && !pendingSeen_.contains(i))
                out.append(QStringLiteral("%1: the known fault %2 \"%3\" has gone: take it off the list")
                               .arg(p.screen, test_support::kindName(p.kind), p.text));
        }
        return out;
    }

    // The verdict, each line of it told as a warning; true when it is empty.
    bool passes() const
    {
        const QStringList lines = verdict();
        for (const QString& line : lines)
            qWarning().noquote() << line;
        return lines.isEmpty();
    }

private:
    qsizetype pendingRow(const QString& screen, const TextFault& fault) const
    {
        for (qsizetype i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            if (p.screen == screen && p.kind == fault.kind && fault.text == p.text &&
                (p.language.isEmpty() || p.language == language_) && (p.width == 0 || p.width == size_.width()))
                return i;
        }
        return -1;
    }

    QString layout_;
    QString language_;
    QSize size_;
    QList<Pending> pending_;
    QDir folder_;
    QStringList unexpected_;
    QSet<qsizetype> pendingSeen_;
    QSet<QString> looked_;
};

}  // namespace looks_tour
