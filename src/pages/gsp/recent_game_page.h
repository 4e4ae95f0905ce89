#pragma once
// The recent hall of the default lobby. Logged in: the games the player played lately
// (RecentGameGridView, 30 below the page's top), told each time the session's amount-reload flag
// moves. Logged out: a hint and a log-in button that replaces the whole page stack with the
// log-in page. The log-in state is read again whenever the session changes. No frame: no floats,
// no back-to-top button.
//
// The template-5 page is this one given another Look: the view at most 70 % of a wide screen,
// and its own log-in button opening its own log-in.

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class RecentGameGridView;

class RecentGamePage : public QWidget {
    Q_OBJECT
public:
    explicit RecentGamePage(qint64 hallId, QWidget* parent = nullptr);

    // What differs between the layouts' pages.
    struct Look {
        // The view's share of the screen's width from 700 up (0: the page's width).
        qreal wideShare = 0;
        // The log-in button, calling `onTap` when tapped.
        std::function<QAbstractButton*(const std::function<void()>& onTap, QWidget* parent)> loginButton;
        // What the button opens over `page`.
        std::function<void(QWidget* page)> logIn;
        static Look origin();
    };

    // The grid while logged in; nullptr otherwise.
    RecentGameGridView* grid() const { return grid_; }
    // The hint and the button while logged out; nullptr otherwise.
    QLabel* hint() const { return hint_; }
    QAbstractButton* loginButton() const { return login_; }

protected:
    RecentGamePage(Look look, qint64 hallId, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void sizeView();

    Look look_;
    qint64 hallId_;
    bool shownLoggedIn_ = false;
    bool built_ = false;
    QWidget* content_ = nullptr;
    RecentGameGridView* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    QAbstractButton* login_ = nullptr;
    QWidget* view_ = nullptr;
};
