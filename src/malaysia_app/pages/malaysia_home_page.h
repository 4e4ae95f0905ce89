#pragma once
// The one page of the Malaysia layout. Every Malaysia route builds a new one; the route only
// decides, through the constructor, which dialog the page opens when it starts. The page shows
// the app bar (logo or user button, log-in buttons or wallet card, news and menu icons, jackpot
// banner) over the lobby on the themed background. While it starts it restores the session from
// the stored token and shows the promotion slides once a session exists; while it lives it
// listens for links that reach the running application (sign-up code or share code), and keeps
// the screen in portrait.
//
// Partners: AuthManager and Settings (session, stored token), session_flow (user),
// kit::notices::slides, the deep-link service, the system chrome (orientations), the log-in and
// sign-up dialogs, UserInfoButton, MyAmountCard, SharePage.
// The lobby, the slide carousel, the jackpot ticker, the report centre, the pop menu and the
// live chat are screens of their own; the layout's page table makes them (MalaysiaHomeParts), and
// a part it does not give is left out (an empty body, a tap that does nothing).

#include "model/slideshow.h"

#include <QCoroTask>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class MyAmountCard;
class UserInfoButton;
namespace engine {
class Route;
}

struct MalaysiaHomeParts {
    std::function<QWidget*()> lobby;                              // the body under the app bar
    std::function<QWidget*()> jackpotTicker;                      // over the jackpot banner
    std::function<QWidget*(const QList<Slideshow>&)> slides;      // the promotion carousel
    std::function<QWidget*(std::optional<int> tab)> reportCentre; // the report dialog on a tab
    std::function<QWidget*(std::function<void()> onLogout)> popMenu;
    std::function<QWidget*(const QString& licence)> liveChat;
};

class MalaysiaHomePage : public QWidget {
    Q_OBJECT
public:
    MalaysiaHomePage(bool isRegister, std::optional<QString> code, std::optional<int> reportIndex,
                     bool fromLink, bool openPromotion, QWidget* parent = nullptr);
    ~MalaysiaHomePage() override;

    // The layout's parts (my_routes::homeParts).
    static const MalaysiaHomeParts& parts();
    // The share code of the start link is handled by the first home page only; tests start over.
    static void resetForTesting();
    // Starts decoding the first frame's pictures off the GUI thread (the background at the size a
    // page of `pageSize` draws it, the menu button's, the jackpot banner's and the lobby buttons'
    // pictures), so that it finds them ready.
    static void preparePictures(const QSize& pageSize, qreal devicePixelRatio);
    // The fonts of the first frame's texts (a player not logged in): the lobby's "more" button and
    // the log-in button.
    static QList<QFont> firstFrameFonts();

    bool isRegister() const { return isRegister_; }
    std::optional<QString> code() const { return code_; }
    std::optional<int> reportIndex() const { return reportIndex_; }
    bool fromLink() const { return fromLink_; }
    bool openPromotion() const { return openPromotion_; }

    // What the app bar shows now.
    bool showsLoggedInBar() const { return loggedInBar_; }
    UserInfoButton* userButton() const;
    MyAmountCard* amountCard() const;
    QWidget* appBar() const;
    // Where the app bar's jackpot banner shows its picture, in the bar; empty without a banner.
    QRect bannerPicture() const;

    // A session exists: fetch the user again, then the promotion slides.
    void hasLoginHandle();
    // Draws the app bar again from the session.
    void rebuild();

    // The two app-bar icons, as a tap runs them.
    void openNews();
    void openMenu();

signals:
    void rebuilt();
    // The restore of the stored session has finished (with or without a session).
    void restoreFinished(bool restored);
    // The promotion slides have been looked at: `shown` when their dialog opened.
    void slidesChecked(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class AppBar;
    void start();
    void streamListen(const QUrl& link);
    engine::Route* openRegister(const std::optional<QString>& code);
    engine::Route* openReportOrLogin(std::optional<int> tab);
    QCoro::Task<void> getUserInfo();
    QCoro::Task<void> fetchSlides();
    void layoutChildren();

    bool isRegister_;
    std::optional<QString> code_;
    std::optional<int> reportIndex_;
    bool fromLink_;
    bool openPromotion_;
    bool loggedInBar_ = false;
    AppBar* appBar_ = nullptr;
    QPointer<QWidget> lobby_;
    QPointer<QWidget> liveChat_;
    // The background decoded at the size it is drawn at for the current size: the picture at its
    // own size is never decoded into a pixmap, and scaling it on every paint cost a frame's time.
    QPixmap backgroundTile_;
    QString backgroundTileKey_;
};
