#pragma once
// The recent hall of the default lobby. Logged in: the games the player played lately
// (RecentGameGridView, 30 below the page's top), told each time the session's amount-reload flag
// moves. Logged out: a hint and a log-in button that replaces the whole page stack with the
// log-in page. The log-in state is read again whenever the session changes. No frame: no floats,
// no back-to-top button.

#include <QWidget>

class QAbstractButton;
class QLabel;
class RecentGameGridView;

class RecentGamePage : public QWidget {
    Q_OBJECT
public:
    explicit RecentGamePage(qint64 hallId, QWidget* parent = nullptr);

    // The grid while logged in; nullptr otherwise.
    RecentGameGridView* grid() const { return grid_; }
    // The hint and the button while logged out; nullptr otherwise.
    QLabel* hint() const { return hint_; }
    QAbstractButton* loginButton() const { return login_; }

private:
    void rebuild();

    qint64 hallId_;
    bool shownLoggedIn_ = false;
    bool built_ = false;
    QWidget* content_ = nullptr;
    RecentGameGridView* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    QAbstractButton* login_ = nullptr;
};
