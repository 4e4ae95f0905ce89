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
// The pages of the rows come from the layout's page table (origin_pages::makePage): a page it
// does not give makes its row do nothing. The wallet page tells the home page to fetch its
// balances again when it closes, as a new theme does at once.
//
// The template-5 drawer is this drawer with its own rows, look and pages (L5SettingsPage): what
// differs is given by a Variant and the protected hooks below; the flow (which rows a session
// shows, the unread count, what a row does once its page or dialog is known, the log-out, the
// cache cleaning, the language and theme choices) is this one.
//
// Partners: HomePage (opens and closes it; its refresh callback), language_switch, session_flow
// (log-out), ThemeManager and AppPreference (theme), temporary_files (cache),
// kit::notices::unreadMails (the badge), ContactusDialog, origin_dialog::ChangePwdDialog,
// FeedbackDialog, ModelDialog.

#include "util/constants.h"
#include "util/default_routes.h"

#include <QCoroTask>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QPainter;
class QVBoxLayout;
class DropDownPicker;
class QScrollArea;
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

    // One row of a layout's drawer: its title (a translation key) and its icon ("assets/...").
    struct Entry {
        Row row;
        const char* titleKey;
        const char* icon;
    };

    // The rows shown, top to bottom, of the default drawer or of a layout's `entries`.
    static QList<Row> rowsFor(bool loggedIn, const App& app);
    static QList<Row> rowsFor(bool loggedIn, const App& app, const QList<Entry>& entries);
    // The row's title (a translation key).
    static const char* titleKey(Row row);

    // The languages of the list, in order ("en", "vi", "zh_CN").
    static QStringList languages();
    // The label of theme `index` in the list: "0" and the index ("00" ... "09", "010" ... "029").
    static QString themeLabel(int index);

    // The unread badge on the upper right corner of a row's `icon`.
    static void paintBadge(QPainter& painter, const QRectF& icon, qint64 unread);
    // An entry of a theme list: a round swatch sweeping through `colours`, then `label` in `ink`.
    static void paintThemeEntry(QPainter& painter, const QRectF& box, const QList<QColor>& colours,
                                const QString& label, const QColor& ink);

    // `onRefresh`: the home page's refresh (balances fetched again, the page drawn again).
    explicit SettingsPage(std::function<void()> onRefresh, QWidget* parent = nullptr);
    ~SettingsPage() override;

    // The row's button; nullptr while the row is not shown.
    QAbstractButton* row(Row which) const;
    QList<Row> rowsShown() const;
    QAbstractButton* closeButton() const { return close_; }
    // Nullptr in a drawer without them.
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
    // What another layout's drawer changes besides its look.
    struct Variant {
        // Its rows, in order (which of them show is rowsFor's choice).
        QList<Entry> entries;
        // Choosing the language in force changes nothing (the default drawer switches again).
        bool keepsCurrentLanguage = false;
    };
    SettingsPage(std::function<void()> onRefresh, Variant variant, QWidget* parent);
    // Lays the drawer out, shows it and asks for the unread count: the most derived
    // constructor calls it, so that the hooks below are its own.
    void build();

    // The look.
    virtual void buildHeader(QVBoxLayout* column, QWidget* body);
    virtual void buildBelowRows(QVBoxLayout* column, QWidget* body);
    virtual QMargins rowsMargins() const;
    // A row: its title's line, `padding` above and below it, then a 1-point line when given.
    struct RowLook {
        int height = 0;
        int padding = 0;
        int indent = 0;    // before the icon
        int iconSize = 0;
        int iconGap = 0;   // between the icon and the title
        qreal titleSize = 0;
        std::optional<QColor> line;
        QColor pressShade;
    };
    virtual RowLook rowLook() const;
    // Behind the rows (nothing in the default drawer).
    virtual void paintRowsGround(QPainter& painter, const QRect& box);
    // The header shows the language and theme in force again (at every drawing).
    virtual void showChoices();
    virtual void paintBackground(QPainter& painter);

    // What the rows open.
    virtual QWidget* makePage(default_routes::Page page) const;
    virtual void openChangePassword(engine::Navigator* navigator);
    virtual void openContacts(engine::Navigator* navigator);
    virtual void openAppDownload();
    // Puts theme `index` of the layout's list in force and saves it; false for no such theme.
    virtual bool applyTheme(int index);

    // Closes the drawer; the navigator it was on (for what opens next).
    QPointer<engine::Navigator> closeDrawer();
    void setCloseButton(QAbstractButton* button) { close_ = button; }
    void setLists(DropDownPicker* languages, DropDownPicker* themes)
    {
        languageList_ = languages;
        themeList_ = themes;
    }
    QWidget* scrolledBody() const { return body_; }
    QScrollArea* scroller() const { return scroller_; }
    const std::function<void()>& onRefresh() const { return onRefresh_; }

    void paintEvent(QPaintEvent* event) override;

private:
    class RowButton;
    class RowsBox;
    QCoro::Task<void> loadUnread();
    void rebuild();
    void buildRows();
    QColor menuFill() const;
    void openPlugged(default_routes::Page page, bool refreshAfter);
    void cleanCache();

    std::function<void()> onRefresh_;
    Variant variant_;
    qint64 unread_ = 0;
    QAbstractButton* close_ = nullptr;
    DropDownPicker* languageList_ = nullptr;
    DropDownPicker* themeList_ = nullptr;
    QWidget* body_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QList<QPair<Row, QAbstractButton*>> rows_;
};
