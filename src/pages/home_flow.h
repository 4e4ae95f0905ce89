#pragma once
// What a home page does besides drawing itself, the same in every layout that has one (the
// default and template-5 home pages each run one): when the page opens, it fetches the user of
// a running session or restores the one kept on the device (or, logged out, opens the form the
// page was opened for instead), shows the site's pop-up announcements once per process (as the
// update prompt, once nothing lies over the page any more), reads
// the remembered account for the bar, loads the marquee (twice after a language change) and
// asks whether a newer app exists; "/me" pushes the member page, or "/login" while logged out.
// While the page lives, links that reach the running app open sign-up (a referral code) or the
// share page (a share code) over the home page nearest the top, and every passage of the app
// through the inactive state marks the balances for reloading.
//
// The push channel follows the session, not the page: a home page that goes leaves it open.
//
// Partners: session_flow (restore, user), kit::notices (marquee, pop-ups), VersionUpdater,
// Settings, the deep-link service, PopupDialog, UpdateDialog, SharePage.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;
namespace engine {
class Route;
}

class HomeFlow : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The page's tab; 4 pushes the member page (or "/login" while logged out) once it shows.
        int tab = 0;
        // The page drawn again from the session.
        std::function<void()> rebuild;
        // The member page "/me" pushes while logged in; nullptr while none exists.
        std::function<QWidget*()> mePage;
        // Logged out: the form the page was opened to show, opened instead of the restore of a
        // kept session. Empty: restore.
        std::function<void()> openForm;
        // The remembered account and password, read by the first home page of the process.
        // Empty: they are not read.
        std::function<void(const QString& account, const QString& password)> prefill;
        // A link's referral code: the sign-up form or page with it.
        std::function<void(const QString& code)> openSignUp;
    };

    // Lives as a child of `page`; starts once the page is on its route.
    HomeFlow(QWidget* page, Options options);
    ~HomeFlow() override;

    // The flow a home page runs; nullptr for any other widget.
    static HomeFlow* of(const QWidget* page);

    QWidget* page() const { return page_; }

signals:
    // The start's restore of a kept session has finished (`restored` with a session).
    void restoreFinished(bool restored);
    void marqueeLoaded();

private:
    void start();
    void onTapped();
    void streamListen(const QUrl& link);
    QCoro::Task<void> restoreKept();
    QCoro::Task<void> getUserInfo();
    QCoro::Task<void> getMarquee(bool again);
    QCoro::Task<void> showPopups();
    QCoro::Task<void> readRemembered();
    QCoro::Task<void> checkVersion();
    void rebuild();
    // Whether nothing lies over the page.
    bool isOnTop() const;
    // Runs `show` now when nothing lies over the page, else once what does has closed: a form
    // the player came for (a link's sign-up opened at start) stays over the page's own
    // announcements and update prompt until the player leaves it.
    void whenOnTop(std::function<void()> show);

    QWidget* page_;
    Options options_;
};

// Opens `drawer` as a home page's side panel over `context`: along the `side` edge (left or
// right), its own width (at most the window's), the window's height, closed by a tap beside it.
// `closed` runs when it has closed, whatever closed it. Nullptr (and `drawer` deleted) without
// a navigator.
engine::Route* openSideDrawer(QWidget* drawer, QWidget* context, Qt::Edge side, std::function<void()> closed);
