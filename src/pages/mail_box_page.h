#pragma once
// The default layout's inbox: two tabs, the site's announcements and the player's personal mails.
// An announcement opens in the mail dialog at once; a personal mail's text is asked for first
// (behind the waiting box), shown in the same dialog, and the list, which marks each mail read or
// not, follows the site once the text has come. Each tab tap loads that tab's list again; only
// the answer of the tab shown is drawn, so a slow answer of the other tab never lands under this
// one. A failed list keeps what the tab showed, but a personal list that failed before any was read
// shows the failure with a retry in place of the list (never an empty box that was not read). A
// mail whose text cannot be had is told, and the waiting box never stays.
//
// Partners: kit::notices::announcements, kit::MailBox (the personal mails), MailContentDialog,
// the layout kit's waiting box, kit::ListView, kit::PageScaffold.

#include "kit/guarded.h"
#include "model/announcement.h"
#include "util/constants.h"

#include <QAbstractListModel>
#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
namespace engine {
class Route;
}
namespace kit {
class ListView;
class MailBox;
class PageScaffold;
}

class MailBoxPage : public QWidget {
    Q_OBJECT
public:
    explicit MailBoxPage(QWidget* parent = nullptr);

    // The first n - 1 characters (as the reader counts them: grapheme clusters) and "…" for a
    // text of more than n; a shorter text as it is.
    static QString textOverflowEllipsis(const QString& text, int n);
    // The badge colour of a sender: a hash of the text's UTF-16 units (h := h × 31 + u, wrapping
    // in 64 bits), its magnitude's low 24 bits, red = blue = bits 16-23, green = bits 8-15,
    // alpha 204.
    static QColor colorFor(const QString& text);

    MailType kind() const { return kind_; }
    bool loading() const;
    // The entries the selected tab shows, in the site's order.
    QList<InboxMail> entries() const;
    kit::MailBox* mailBox() const { return mails_; }
    kit::ListView* list() const { return list_; }
    kit::PageScaffold* scaffold() const { return page_; }
    // Stands in for the personal list while a failed load has left none to show.
    kit::PageScaffold* failedState() const { return failed_; }
    QWidget* tab(MailType kind) const;

    // What a tap on a tab, and on a row, does.
    void selectTab(MailType kind);
    void openEntry(int row);

    // What a row shows.
    struct Row {
        QString badgeText;
        QColor badgeColor;
        QString title;
        QString subtitle;
        QString date;                 // personal mails only
        std::optional<bool> isRead;   // personal mails only
    };
    Row rowOf(const InboxMail& entry) const;

signals:
    // The announcements have been loaded (whatever the outcome).
    void announcementsLoaded();

private:
    class Model;
    class TabLabel;
    QCoro::Task<void> fetchAnnouncements();
    void showMailText(qint64 id);
    void refresh();

    MailType kind_ = MailType::announce;
    QList<InboxMail> announcements_;
    bool loadingAnnouncements_ = false;
    kit::MailBox* mails_;
    // The mail whose text is on its way behind the waiting box.
    std::optional<qint64> reading_;
    QPointer<engine::Route> waiting_;
    kit::PageScaffold* page_;
    TabLabel* announceTab_;
    TabLabel* mailTab_;
    QWidget* loadingView_;
    kit::ListView* list_;
    kit::PageScaffold* failed_;
    Model* model_;
    kit::Purpose announceLoads_{this};
};
