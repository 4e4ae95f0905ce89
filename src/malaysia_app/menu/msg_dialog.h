#pragma once
// The Malaysia inbox: the player's personal mails in the site's order, each an item whose title
// bar (unread dot, date, title) opens a body that grows to show the mail's text, and the hint
// line under the card. The pop menu shows it in the titled frame.
//
// The logic is the kit's MailBox: what an item shows follows the mail's id, so a reload that
// reorders the list keeps each text with its mail; the first opening asks for the text (which
// marks the mail read) and then for the list again; a text that could not be had is told in the
// item with a button that asks again.

#include "flows/mail_box.h"

#include <QHash>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
namespace kit {
class OutlinedText;
class GradientButton;
class PageScaffold;
class Spinner;
}

// One mail: the title bar and the body under it.
class MsgExpandable : public QWidget {
    Q_OBJECT
public:
    MsgExpandable(kit::MailBox* box, qint64 id, QWidget* parent = nullptr);

    qint64 id() const { return id_; }
    // Shows the mail's list entry now (date, title, unread dot).
    void showMail(const InboxMail& mail);
    bool unreadDot() const { return !read_; }
    QString dateText() const;
    QString titleText() const;
    // What the body shows: the text once loaded, the failure while it failed, empty otherwise.
    QString bodyText() const;
    bool spinning() const;
    kit::GradientButton* retryButton() const { return retry_; }
    // How far the body is open, 0 to 1.
    qreal openness() const { return openness_; }

    // The tap on the title bar.
    void tapTitle();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TitleBar;
    void follow();
    void place();
    int bodyHeight(int width) const;

    kit::MailBox* box_;
    qint64 id_;
    bool read_ = false;
    TitleBar* bar_;
    QWidget* body_;
    QLabel* text_;
    QLabel* failure_;
    kit::GradientButton* retry_;
    kit::Spinner* spinner_;
    QVariantAnimation openAnimation_;
    qreal openness_ = 0;
};

class MsgDialog : public QWidget {
    Q_OBJECT
public:
    // Without a box the dialog reads the site's mails.
    explicit MsgDialog(kit::MailBox* box = nullptr, QWidget* parent = nullptr);

    kit::MailBox* box() const { return box_; }
    // The items in the order they are shown.
    QList<MsgExpandable*> items() const;
    MsgExpandable* item(qint64 id) const { return items_.value(id); }
    bool showsLoading() const;
    // Stands in for the list while a failed load has left none to show.
    kit::PageScaffold* failedState() const { return failed_; }

private:
    void showList();
    void showLoading(bool loading);

    kit::MailBox* box_;
    QWidget* loading_;
    kit::PageScaffold* failed_;
    QScrollArea* area_;
    QVBoxLayout* list_;
    QHash<qint64, QPointer<MsgExpandable>> items_;
    QLabel* hint_;
};
