#pragma once
// The report centre of the Malaysia layout: one dialog showing one of its tabs (wallet,
// deposit, withdrawal, activity, deposit/withdrawal inquiry, account binding, transaction
// record, bet record), chosen from a drop-down selector at its top. The tabs it lists follow
// the session at the moment it opens (the site version and the user's two money flags) and stay
// so for its life. The dialog itself asks the server for nothing: each tab loads its own data.
//
// Each tab's title and view come from its row of the report centre's tab table (report_tabs).
// The dialog lists a tab by the session alone; a listed tab without a view shows an empty area.
// A view is made when its tab is chosen and deleted when another tab is chosen, so a tab loads
// afresh each time it is chosen after another; choosing the tab on show again keeps its view. A
// view that moves the selection itself (the withdrawal tab shows the inquiry tab) calls
// changeIndex on the dialog it was made for; the dialog outlives its views.
//
// Partners: AuthManager (site version, user), the tab views, MyDialog::square (its frame),
// TrianglePainter and OvalBorderPainter (the selector), kit::OutlinedText (the titles).

#include "util/constants.h"
#include "util/user.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;
class QVariantAnimation;

namespace report_tab {
inline constexpr int wallet = 1;
inline constexpr int deposit = 2;
inline constexpr int withdrawal = 3;
inline constexpr int inquiry = 4;
inline constexpr int accountBinding = 5;
inline constexpr int tradeRecord = 6;
inline constexpr int betRecord = 7;
inline constexpr int activity = 8;
}  // namespace report_tab

class ReportDialog : public QWidget {
    Q_OBJECT
public:
    // Whether the tab of that id has a view to show.
    static bool hasTab(int id);

    // The tab ids a session is offered, in list order: version1 1, 6, 7; version2 1, 2, then 3
    // only for a user whose online deposit and withdrawal and withdrawal flags are both on,
    // then 8, 4, 5, 6, 7.
    static QList<int> tabIdsFor(SiteVersion siteVersion, const std::optional<User>& user);
    // The translation key of a tab's title; empty for an unknown id.
    static QString titleKey(int id);

    struct Item {
        QString title;  // translated when the dialog opened
        int id = 0;
    };

    explicit ReportDialog(std::optional<int> initialTabId = std::nullopt, QWidget* parent = nullptr);
    ~ReportDialog() override;

    const QList<Item>& items() const { return items_; }
    bool isOpen() const { return isOpen_; }
    std::optional<int> selectedPosition() const { return selectedPosition_; }
    // The id of the tab on show; none while nothing is chosen.
    std::optional<int> selectedId() const;
    // What the selector head reads: the chosen tab's title, else the "select" text.
    QString headText() const;
    // The view of the tab on show; nullptr while nothing is chosen or the tab has no view.
    QWidget* tabView() const { return view_; }
    // How much of the drop-down list shows, from 1 (unfolded) to 0 (folded away).
    qreal listFraction() const;

    // Shows the tab at that list position and folds the list away.
    void selectItem(int position);
    // A tap on the selector head: unfolds or folds the list.
    void openItem();
    // Shows the tab at that list position and leaves the list as it is.
    void changeIndex(int position);

    // The selector head and the rows of the list, as a tap reaches them.
    QWidget* head() const;
    QWidget* row(int position) const;

    // As low as the frame's least height: the tab's own least height is worked out for its
    // narrowest width (tiles one under another) and would make the frame taller than the dialog.
    // Its height at the width it gets comes from heightForWidth.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Head;
    class ItemList;
    class Selector;

    void showTab(int position);
    // Runs the fold towards a controller value (1 folded, 0 unfolded) from where it stands.
    void runFold(qreal target);
    void placeSelector();

    QList<Item> items_;
    bool isOpen_ = true;
    std::optional<int> selectedPosition_;
    QPointer<QWidget> view_;
    QVBoxLayout* column_;
    Selector* selector_;
    QVariantAnimation* fold_;
    // Where the fold rests or runs to: 0 unfolded (as the dialog opens), 1 folded away.
    qreal controller_ = 0;
};
