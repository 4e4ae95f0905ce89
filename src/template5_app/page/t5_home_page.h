#pragma once
// The first page of the template-5 layout ("/", the tab routes, "/login" and "/register"): its
// top bar, a strip in the theme's colours when the theme has one, the marquee, the page of its
// tab (the body reaches behind the bottom bar), the site's bottom bar, and the settings drawer
// at the start edge. What it does when it opens and while it lives is the home pages' shared
// flow (HomeFlow), with two differences: a page opened for the log-in or sign-up form opens that
// form instead of restoring a kept session (logged out only), and it reads no remembered
// account. A link's referral code opens the sign-up form.
//
// The top bar, the lobby, the marquee and the forms are screens of their own that the layout's
// page table makes (T5HomeParts); one it does not give leaves an empty area of its size, or a
// form that does not open. The gift, deposit, chat and member tabs are the
// default layout's pages (HomePage::parts()).
//
// Partners: HomeFlow, T5BottomNavigationBar, L5SettingsPage, T5ThemeManager, t5_routes.

#include "pages/home_page.h"
#include "template5_app/page/t5_routes.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class HomeFlow;
class T5BottomNavigationBar;
struct T5AppTheme;
namespace engine {
class Route;
}

// A part of the frame, and how the frame has it drawn again from the session.
struct T5HomeBar {
    QWidget* bar = nullptr;
    std::function<void()> rebuild;
};

struct T5HomeParts {
    // The lobby opened on a hall (0 to 6): tab 0 on hall 0, tabs 5 to 10 on halls 1 to 6.
    std::function<HomeTab(int hall)> lobby;
    // The top bar; its menu button calls `openDrawer`.
    std::function<T5HomeBar(std::function<void()> openDrawer)> appBar;
    // The marquee row with the session's marquee text.
    std::function<QWidget*(const QString& text)> marquee;
    // The forms, shown over the page of `context` in the layout's full-screen dialog.
    std::function<void(QWidget* context)> logIn;
    std::function<void(QWidget* context, const std::optional<QString>& referralCode)> signUp;
    std::function<void(QWidget* context)> changePassword;
    // The contacts in the layout's bottom sheet.
    std::function<void(QWidget* context)> contacts;
};

class T5HomePage : public QWidget {
    Q_OBJECT
public:
    explicit T5HomePage(const t5_routes::HomeOpening& opening, QWidget* parent = nullptr);
    ~T5HomePage() override;

    // The layout's parts (t5_pages::homeParts).
    static const T5HomeParts& parts();

    const t5_routes::HomeOpening& opening() const { return opening_; }
    int tab() const { return opening_.tab; }
    QWidget* appBar() const { return bar_.bar; }
    QWidget* marquee() const { return marquee_; }
    QWidget* tabPage() const { return tabPage_.page; }
    T5BottomNavigationBar* bottomBar() const { return bottomBar_; }
    HomeFlow* flow() const { return flow_; }

    // Opens the settings drawer at the start edge.
    engine::Route* openDrawer();
    // The drawer's and the bottom bar's refresh: balances to be fetched again, the page redrawn.
    void backToHome();
    // Draws the bar and the marquee again from the session.
    void rebuild();

signals:
    void rebuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Strip;
    void layoutChildren();
    void openForm();

    t5_routes::HomeOpening opening_;
    T5HomeBar bar_;
    QWidget* barSpace_ = nullptr;
    Strip* strip_ = nullptr;
    QWidget* marquee_ = nullptr;
    QString marqueeShown_;
    const T5AppTheme* marqueeTheme_ = nullptr;
    HomeTab tabPage_;
    T5BottomNavigationBar* bottomBar_ = nullptr;
    HomeFlow* flow_ = nullptr;
};
