#pragma once
// The template-5 home page's bottom bar, as the site defines it: asked once per home page
// ("/Site/tabBar"), each entry of the answer, in its order, is one of the client's eighteen
// built-in actions (by its id) shown with the site's title and picture. An entry whose action
// needs a session asks a logged-out player to log in instead. No entry is ever marked as chosen.
// While the site has given no entry (an empty list, none it can read) the bar has no height.
// An entry whose id names no built-in action is left out: it could do nothing. Entries that could
// not be asked for (the site away, a time-out, a server error) leave the bar in its place with the
// failure and its retry, and are asked for again when the bar is shown again or the push channel
// connects again (kit::PartLoad): the bar never goes missing for the home page's life.
//
// The pages of the actions come from the template-5 routes (t5_routes::makePage): one not there
// yet makes its entry do nothing. The forms and the contacts sheet are the home page's parts.
//
// Partners: T5HomePage (its refresh callback, its parts), kit::site::tabBar, t5_routes,
// session_flow (log-out), FeedbackDialog, T5ThemeManager.

#include <QCoroTask>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
namespace kit {
class PartLoad;
}

class T5BottomNavigationBar : public QWidget {
    Q_OBJECT
public:
    struct Item {
        int id = 0;
        QString title;
        QString icon;  // built in: a file name; shown: the picture's address
        std::function<void()> action;
        bool needsLogIn = false;
    };

    // `onRefresh`: the home page's refresh (balances fetched again, the page drawn again).
    explicit T5BottomNavigationBar(std::function<void()> onRefresh, QWidget* parent = nullptr);
    ~T5BottomNavigationBar() override;

    // The titles' face: "AllertaStencil", 12 points.
    static QFont titleFont();

    // The built-in entry of `id` (0 to 17); none for any other id.
    std::optional<Item> builtIn(int id) const;
    // The entries shown, in the site's order.
    const QList<Item>& items() const { return items_; }
    QAbstractButton* button(int index) const;
    // The entries' load, and its failure in the bar's place.
    kit::PartLoad* entriesLoad() const { return entriesLoad_; }

    // A tap on the entry at `index`.
    void tap(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The site's answer has been taken (shown, or left the bar empty), or the asking failed;
    // each time it is asked again too.
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ItemButton;
    QCoro::Task<void> get();
    void openPage(int page, bool refreshAfter);
    void layoutItems();

    std::function<void()> onRefresh_;
    QList<Item> table_;
    QList<Item> items_;
    QList<ItemButton*> buttons_;
    kit::PartLoad* entriesLoad_;
};
