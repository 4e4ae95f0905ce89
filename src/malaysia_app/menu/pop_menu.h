#pragma once
// The drop-down menu of the Malaysia app bar. The home page's menu icon opens it in a BlankPop
// sliding down from the top; a tap beside it closes it. Its entries are decided once, when it
// opens (kit::popMenuItems: the player's functions while a session runs, "Service" and the app
// download otherwise). An entry opens a dialog over the menu, which is still there beneath when
// that dialog closes; the page, the contact, the app download and the log-out close the menu
// first.
//
// Partners: the entries' dialogs (SettingDialog, UserInfoDialog, RankDialog, ChangePwdDialog,
// SetTransMaxDialog, MsgDialog, SuggestDialog, MyReferencePage, ContactOnlineDialog,
// AppDlWidget), the session flow (log-out), ThemeManager (colours and icons).

#include "flows/pop_menu.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>
#include <functional>

// The menu's panel: a box whose top band holds an arrow pointing up at the menu icon, five
// sixths of the way across.
class MenusPainter {
public:
    MenusPainter(QColor fill, QColor border, qreal arrowBand, qreal arrowWidth);
    QPainterPath path(const QSizeF& size) const;
    // Fills the path, then strokes it one pixel wide.
    void paint(QPainter& p, const QSizeF& size) const;

private:
    QColor fill_;
    QColor border_;
    qreal arrowBand_;
    qreal arrowWidth_;
};

class PopMenu : public QWidget {
    Q_OBJECT
public:
    // `onLogout` runs after a log-out from the menu (the home page draws itself again).
    explicit PopMenu(std::function<void()> onLogout, QWidget* parent = nullptr);

    const QList<kit::MenuItem>& items() const { return items_; }
    // The row of an entry; nullptr when the menu does not offer it.
    QWidget* row(kit::MenuEntry entry) const;
    // What a tap on the entry's row does.
    void run(kit::MenuEntry entry);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void logOut();

    std::function<void()> onLogout_;
    QList<kit::MenuItem> items_;
    QList<QWidget*> rows_;
};
