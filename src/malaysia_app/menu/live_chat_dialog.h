#pragma once
// The live chat of the Malaysia home page: a web view at the bottom-right corner running the chat
// service's window for the site's licence. It starts 1 by 1; the page reports the chat's width on
// the "divWidth" channel, and the view takes the chat button's size, nearly the whole screen when
// the chat opens, and the button's size again when it collapses (util/live_chat.h). A licence
// that is not all digits loads nothing: the view stays 1 by 1.
//
// The home page stacks it over everything, anchored to its right and bottom edges; the view
// keeps itself there as its size changes.

#include "platform/services.h"
#include "util/live_chat.h"

#include <QPointer>
#include <QWidget>

class LiveChatDialog : public QWidget {
    Q_OBJECT
public:
    explicit LiveChatDialog(const QString& licence, QWidget* parent = nullptr);

    QString licence() const { return licence_; }
    platform::WebView* webView() const { return webView_; }
    live_chat::ViewSize viewSize() const { return size_; }
    // The status bar's height on the device (0 where there is none).
    void setTopInset(int inset);

    QSize sizeHint() const override;

    // One message of the page on the "divWidth" channel.
    void onWidthMessage(const QString& message);

signals:
    void viewSizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QSize screenSize() const;

    QString licence_;
    QPointer<platform::WebView> webView_;
    live_chat::ViewSize size_;
    int topInset_ = 0;
};
