#pragma once
// The first page of the default layout ("/", and "/sale", "/service", "/me" on their tabs): a
// top bar with the site logo and either the wallet card or the log-in controls (on a screen of
// 800 or more the account and password can be typed into the bar itself), the marquee, and the
// page of its tab, which never changes during the page's life.
//
// When it opens it fetches the user (or restores a session kept on the device), loads the
// marquee and asks whether a newer app exists; the first home page of the process also shows
// the site's pop-up announcements and puts the remembered account into the bar's fields. While
// it lives it answers links that reach the running app (a referral code opens sign-up, a share
// code the share page) and marks the balances for reloading whenever the app becomes inactive.
// The push channel follows the session, not this page: a home page that goes leaves it open.
//
// The lobby, the other tab pages, the settings drawer, the wallet card and the marquee row are
// screens of their own: they plug in through HomeParts, and a part that is not registered is
// left out (an empty body, a menu button that opens nothing).
//
// Partners: session_flow (restore), kit::logInFromForm (the bar's log-in), HttpConnect (user,
// marquee, pop-ups), VersionUpdater, Settings, the deep-link service, PopupDialog, UpdateDialog,
// RegisterPage, SharePage.

#include <QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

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
    explicit HomePage(int tab, QWidget* parent = nullptr);
    ~HomePage() override;

    static void setParts(HomeParts parts);
    static const HomeParts& parts();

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
    void start();
    void onTapped();
    void streamListen(const QUrl& link);
    void layoutChildren();
    void refreshTab();
    QCoro::Task<void> restoreKept();
    QCoro::Task<void> getUserInfo();
    QCoro::Task<void> getMarquee(bool again);
    QCoro::Task<void> showPopups();
    QCoro::Task<void> prefill();
    QCoro::Task<void> checkVersion();
    QCoro::Task<void> runLogin(QString account, QString password);

    int tab_;
    bool loggedInBar_ = false;
    bool wideBar_ = false;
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
