#pragma once
// The in-app game screen of every layout: the game address of the launch answer in the embedded
// web view (through the device's web-view service), under a thin bar with the main-wallet
// balance (as it changes, so that it shows the wallet after the credit moved in), a control that
// moves credit into the provider wallet again and the close control.
//
// Leaving the screen in any way (the close control, a back request, closing the window, or the
// route being removed under it) moves the provider balance back through GameManager::leaveGame;
// a return that fails is shown to the player on the screen below. The top-level load carries
// the headers the session gives it (site_session: the token to the site's own origin only, never
// to a provider's host).
//
// While it is open the start-up orientations are allowed (a game may be played turned); when it
// has gone the layout says what to ask for (the Malaysia layout, portrait again).
//
// Partners: GameManager (reload and leave), AuthManager (balance, site currency), site_session
// (the load's headers, the reconnect link), kit::ActivityBox, route_util (messages after
// leaving), the system chrome (orientations).

#include "engine/system_chrome.h"
#include "model/game.h"
#include "util/api_result.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
namespace kit {
class SnackBar;
}
namespace engine {
class Route;
}
namespace platform {
class WebView;
}

class GamePage : public QWidget {
    Q_OBJECT
public:
    // The screen's delays; tests shorten them.
    struct Timings {
        int launchErrorDelayMs;
        int launchErrorShowMs;
        int toastShowMs;
    };
    static Timings& timings();

    GamePage(Game game, ApiResult apiResult, QWidget* parent = nullptr);
    ~GamePage() override;

    // Pushes the screen as a new page on the navigator of `context`.
    static engine::Route* open(QWidget* context, Game game, ApiResult apiResult);

    // White for the vr provider's pages, else the dark page background.
    QColor getColor() const;
    // The colour of the bar's reload control and of the address error: white, black on vr's page.
    QColor foreground() const;

    platform::WebView* webView() const { return webView_; }
    bool isReloading() const { return reloading_; }
    bool isLeaving() const { return leaving_; }
    // The text of the snack bar on show, empty when none is.
    QString snackText() const;
    // What the bar and the page show; nullptr for what is not shown.
    QAbstractButton* closeControl() const { return closeControl_; }
    QAbstractButton* reloadControl() const;
    // The balance, or the link that reconnects while no balance is known: one of the two.
    QLabel* balanceLabel() const;
    QLabel* reconnectLink() const;
    // The error in place of the game when the launch gave no usable address.
    QLabel* urlError() const { return urlError_; }

    // Starts leaving: the waiting box, the transfer back, then the screen closes. Runs once.
    void requestClose();

    // Transfers back still running, also those of screens already gone (a forced log-out or a
    // torn-down navigator removes the screen before its credit is back).
    static int leavesInFlight();

signals:
    void snackShown(const QString& text);
    // The transfer back has ended (successfully or not) and the screen is closing.
    void leaveFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildBar();
    void rebuildBalance();
    void onReloadTapped();
    QCoro::Task<void> runReload();
    QCoro::Task<void> runLeave(bool closeWindowAfter);
    void startLeave(bool closeWindowAfter);
    void showSnack(const QString& text, bool launchError);

    Game game_;
    ApiResult apiResult_;
    // What the layout asks for once the screen has gone (kit::LayoutKit::orientationsAfterGame).
    std::optional<engine::Orientations> orientationsAfter_;
    bool reloading_ = false;
    bool leaving_ = false;
    bool left_ = false;
    QHBoxLayout* balanceRow_ = nullptr;
    QWidget* balanceWidget_ = nullptr;
    QWidget* reloadControl_ = nullptr;
    bool balanceKnown_ = false;
    QAbstractButton* closeControl_ = nullptr;
    QLabel* urlError_ = nullptr;
    platform::WebView* webView_ = nullptr;
    QPointer<kit::SnackBar> snack_;
    QPointer<QWidget> watchedWindow_;
};
