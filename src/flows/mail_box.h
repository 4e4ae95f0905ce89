#pragma once
// The player's personal mails as the inbox screens show them (the Malaysia mail dialog, the
// personal tab of the default and template-5 mail pages): the list in the server's order, and
// for each mail whether it is open and its text. What belongs to an item (open, its text, its
// unread dot) follows the mail's id, not its place in the list, so a reload that reorders or
// shortens the list keeps every text with its own mail.
//
// The first opening of a mail asks the site for its text, which marks it read there; once the
// text has arrived the list is asked for again, quietly, so the unread dot follows the server.
// A text is asked for at most once at a time and kept while the box lives; one that failed to
// arrive is asked for again by the next opening or by retry(). A failure of the list keeps a list
// read before; one that failed before any list was read leaves nothing true to show (an empty box
// would read as no mail): the screen shows the failure with a way to load again (listFailed).

#include "kit/guarded.h"
#include "model/announcement.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace kit {

class MailBox : public QObject {
    Q_OBJECT
public:
    // HttpConnect::mailList and HttpConnect::mailDetail, or doubles; both may throw.
    using ListRequest = std::function<QCoro::Task<QList<InboxMail>>()>;
    using DetailRequest = std::function<QCoro::Task<std::optional<QString>>(InboxMail mail)>;

    enum class TextState { notLoaded, loading, loaded, failed };

    explicit MailBox(ListRequest list = siteList(), DetailRequest detail = siteDetail(), QObject* parent = nullptr);

    static ListRequest siteList();
    static DetailRequest siteDetail();

    // The Malaysia item's date: "MM/dd HH : mm" in local time, from the epoch when the mail has
    // no creation time.
    static QString dateText(const InboxMail& mail);

    // Loads the list, showing the loading state until the answer (or failure) arrives.
    void load();
    bool loading() const { return loading_; }
    // The last list request failed and no list has been read yet; what the failure says.
    bool listFailed() const { return !loading_ && listError_ && !listRead_; }
    QString listFailureText() const;
    const QList<InboxMail>& mails() const { return mails_; }
    // The mail of an id in the current list; none when the list has no such mail.
    std::optional<InboxMail> mail(qint64 id) const;

    bool isOpen(qint64 id) const;
    TextState textState(qint64 id) const;
    // The text once it has arrived (empty when the site gave none).
    QString text(qint64 id) const;
    // What the player reads when the text could not be loaded.
    QString failureText(qint64 id) const;

    // The tap on an item's title bar: opens or closes it; an opening of a mail whose text has
    // not arrived asks for it (unless it is on its way already).
    void toggle(qint64 id);
    // Asks again for the text of an open mail whose text failed to arrive.
    void retry(qint64 id);
    // Asks for the text of a mail, open or not, unless it has arrived or is on its way (a mail
    // page that shows the text in a dialog of its own).
    void read(qint64 id);
    // The failure of the last request for the text of this id, for the screen's handler.
    std::exception_ptr failure(qint64 id) const;

signals:
    void listChanged();
    void loadingChanged(bool loading);
    // The open state or the text of the mail of this id changed.
    void itemChanged(qint64 id);

private:
    struct Item {
        bool open = false;
        TextState state = TextState::notLoaded;
        QString text;
        std::exception_ptr error;  // of the last request for the text
    };

    void askText(qint64 id);
    QCoro::Task<void> fetchList(bool showLoading);
    QCoro::Task<void> fetchText(InboxMail mail);

    ListRequest listRequest_;
    DetailRequest detailRequest_;
    QList<InboxMail> mails_;
    QHash<qint64, Item> items_;
    bool loading_ = false;
    bool listRead_ = false;
    std::exception_ptr listError_;  // of the last list request that ended
    Purpose lists_{this};
};

}  // namespace kit
