#pragma once
// The default layout's settings drawer, at the end edge of the home page: the language and theme
// lists and the close cross on top, then a column of rows that open the player's pages, the
// contacts, the transfer settings, the cache cleaning, the app download, feedback and log-out.
// Rows that need a session show only while one runs; the game point centre needs an account
// with online deposits (site version 2), the transfer settings a build that has them.
//
// The drawer is made anew at every opening and goes when it closes: the unread mail count is
// asked for at each opening (logged in only), and a count that comes after the drawer closed
// is dropped. A row that opens a page closes the drawer first; the app download row pushes its
// page over the open drawer; the cache cleaning leaves it open under its message.
//
// The pages of the rows plug into the default routes by themselves (origin_routes::makePage): a
// page not there yet makes its row do nothing. The wallet page tells the home page to fetch its
// balances again when it closes, as a new theme does at once.
//
// Partners: HomePage (opens and closes it; its refresh callback), language_switch, session_flow
// (log-out), ThemeManager and AppPreference (theme), temporary_files (cache), HttpConnect (unread
// count), ContactusDialog, origin_dialog::ChangePwdDialog, FeedbackDialog, ModelDialog.

#include "util/constants.h"
#include "util/default_routes.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QVBoxLayout;
class DropDownPicker;
namespace engine {
class Navigator;
}

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    enum class Row {
        myWallet,
        changePassword,
        gamePointCenter,
        promotion,
        transRecord,
        betRecord,
        mail,
        referFriends,
        contactUs,
        transferSettings,
        cleanCache,
        appDownload,
        feedback,
        logout,
    };

    // The rows shown, top to bottom.
    static QList<Row> rowsFor(bool loggedIn, const App& app);
    // The row's title (a translation key).
    static const char* titleKey(Row row);

    // The languages of the list, in order ("en", "vi", "zh_CN").
    static QStringList languages();
    // The label of theme `index` in the list: "0" and the index ("00" ... "09", "010" ... "029").
    static QString themeLabel(int index);

    // `onRefresh`: the home page's refresh (balances fetched again, the page drawn again).
    explicit SettingsPage(std::function<void()> onRefresh, QWidget* parent = nullptr);
    ~SettingsPage() override;

    // Makes it the home page's drawer (done when the library loads; a test that cleared the home
    // page's parts plugs it in again).
    static void plugIn();

    // The row's button; nullptr while the row is not shown.
    QAbstractButton* row(Row which) const;
    QList<Row> rowsShown() const;
    QAbstractButton* closeButton() const { return close_; }
    DropDownPicker* languageList() const { return languageList_; }
    // Nullptr when the build fixes the theme.
    DropDownPicker* themeList() const { return themeList_; }
    // The number on the mail row; 0 shows none.
    qint64 unread() const { return unread_; }
    // The badge a row shows; empty without one.
    QString badgeText(Row which) const;

    // A row's tap.
    void run(Row which);
    // A choice in the language list.
    void chooseLanguage(const QString& code);
    // A choice in the theme list.
    void chooseTheme(int index);

    QSize sizeHint() const override;

signals:
    // The unread count has come and is shown.
    void unreadShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class RowButton;
    QCoro::Task<void> loadUnread();
    void rebuild();
    void buildRows();
    QColor menuFill() const;
    // Closes the drawer; the navigator it was on (for what opens next).
    QPointer<engine::Navigator> closeDrawer();
    void openPlugged(default_routes::Page page, bool refreshAfter);
    void cleanCache();

    std::function<void()> onRefresh_;
    qint64 unread_ = 0;
    QAbstractButton* close_ = nullptr;
    DropDownPicker* languageList_ = nullptr;
    DropDownPicker* themeList_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QList<QPair<Row, QAbstractButton*>> rows_;
};
