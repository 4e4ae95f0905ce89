#pragma once
// The first page of the default layout ("/", and "/sale", "/service", "/me" on their tabs): a
// top bar with the site logo and either the wallet card or the log-in controls (on a screen of
// 800 or more the account and password can be typed into the bar itself), the marquee, and the
// page of its tab, which never changes during the page's life.
//
// What it does when it opens and while it lives (the restore of a kept session, the pop-ups,
// the marquee, the update prompt, the links that reach the running app, the balances marked
// for reloading) is the home pages' shared flow (HomeFlow); on the first home page of the
// process the remembered account goes into the bar's fields, and a link's referral code opens
// the sign-up page.
//
// The lobby, the other tab pages, the settings drawer, the wallet card and the marquee row are
// screens of their own: the layout's page table makes them (HomeParts), and a part it does not
// give is left out (an empty body, a menu button that opens nothing).
//
// Partners: HomeFlow, kit::logInFromForm (the bar's log-in), RegisterPage.

#include <QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

struct AppTheme;
class HomeFlow;
class QAbstractButton;
class QLineEdit;
namespace engine {
class Route;
}

// One tab's page, and how the shell has it load again (after the drawer closed).
struct HomeTab {
    QWidget* page = nullptr;
    std::function<void()> refresh;
};

struct HomeParts {
    // The lobby opened on a hall tab (0 to 6): tab 0 on hall 0, tabs 5 to 10 on halls 1 to 6.
    std::function<HomeTab(int hall)> lobby;
    std::function<HomeTab()> gift;     // tab 1
    std::function<HomeTab()> deposit;  // tab 2
    std::function<HomeTab()> chat;     // tab 3
    std::function<HomeTab()> me;       // tab 4, and the page "/me" pushes while logged in
    // The settings drawer at the end side; `backToHome` marks the balances for reloading and
    // rebuilds the shell.
    std::function<QWidget*(std::function<void()> backToHome)> drawer;
    // The wallet card of the logged-in bar.
    std::function<QWidget*()> amountCard;
    // The marquee row with the session's marquee text.
    std::function<QWidget*(const QString& text)> marquee;
};

class HomePage : public QWidget {
    Q_OBJECT
public:
    // The site's logo at the start of a home bar: the banner picture fitted in a box `minWidth`
    // to 150 wide and at most `barHeight` less the margins high, within `margins`; an empty space
    // while it cannot be loaded.
    static QWidget* leadingLogo(QWidget* parent, qreal minWidth, QMargins margins, int barHeight);

    explicit HomePage(int tab, QWidget* parent = nullptr);
    ~HomePage() override;

    // The layout's parts (origin_pages::homeParts).
    static const HomeParts& parts();
    // The page of `tab` from the registered parts, with `lobby` for the lobby tabs (0, 5 to 10).
    static HomeTab makeTabPage(int tab, const std::function<HomeTab(int hall)>& lobby);

    int tab() const { return tab_; }
    // What the bar shows now.
    bool showsLoggedInBar() const { return loggedInBar_; }
    // The bar's inline fields (screens of 800 or more, logged out); nullptr otherwise.
    QLineEdit* inlineAccount() const;
    QLineEdit* inlinePassword() const;
    QAbstractButton* loginButton() const;
    QAbstractButton* registerButton() const;
    QAbstractButton* menuButton() const;
    QWidget* amountCard() const;
    QWidget* marquee() const { return marquee_; }
    QWidget* tabPage() const { return tabPage_.page; }
    QWidget* topBar() const;

    // The bar's log-in button on a wide screen (the inline log-in).
    void login();
    // The bar's log-in button on a narrower screen: the log-in page, the bar drawn again when
    // it closes.
    void openLogin();
    // Opens the settings drawer; nullptr without one.
    engine::Route* openDrawer();
    // The drawer's refresh callback: balances to be fetched again, the shell rebuilt.
    void backToHome();
    // Draws the bar (and the marquee) again from the session.
    void rebuild();

signals:
    void rebuilt();
    // The start's restore of a kept session has finished (`restored` with a session).
    void restoreFinished(bool restored);
    void marqueeLoaded();
    // The bar's log-in has finished.
    void loginFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class TopBar;
    void layoutChildren();
    void refreshTab();
    QCoro::Task<void> runLogin(QString account, QString password);

    int tab_;
    HomeFlow* flow_ = nullptr;
    bool loggedInBar_ = false;
    bool wideBar_ = false;
    // The theme the bar and the marquee were made in.
    const AppTheme* barTheme_ = nullptr;
    TopBar* bar_ = nullptr;
    QWidget* strip_ = nullptr;
    QWidget* marquee_ = nullptr;
    QString marqueeShown_;
    HomeTab tabPage_;
    // The bar's inline fields keep their text across rebuilds.
    QString account_;
    QString password_;
    bool loggingIn_ = false;
};
