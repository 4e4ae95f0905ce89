/*
 * Hosts a live chat page in a platform web view and keeps itself at the bottom right corner of its
 * parent. Messages from the page arrive on a script channel and may yield a new size_, which
 * place() applies to the widget, its position and the web view. The same placing runs when the top
 * inset or the parent changes, while a resize of the parent only moves the widget.
 */
#include "malaysia_app/menu/live_chat_dialog.h"

#include "platform/registry.h"
#include "util/constants.h"

#include <QDebug>
#include <QEvent>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLiveChat, "pellorin.livechat")
}

LiveChatDialog::LiveChatDialog(const QString& licence, QWidget* parent) : QWidget(parent), licence_(licence)
{
    setObjectName(QStringLiteral("liveChat"));
    setAttribute(Qt::WA_TranslucentBackground);
    webView_ = platform::services().webView().create(this);
    // There may be no web view, so each use of webView_ is guarded and the widget is still sized
    // and placed. The channel and its handler are set up before the page loads, so that its first
    // message is not missed.
    if (webView_) {
        webView_->addJavaScriptChannel(QString::fromLatin1(live_chat::kChannel));
        connect(webView_, &platform::WebView::javaScriptMessage, this,
                [this](const QString& channel, const QString& message) {
                    if (channel == QLatin1String(live_chat::kChannel))
                        onWidthMessage(message);
                });
        // Only digits go into the page's script; anything else loads nothing.
        if (const std::optional<QString> page = live_chat::page(licence_))
            webView_->loadHtml(*page, QUrl(Constants::apiDomain()));
        else
            qCWarning(lcLiveChat) << "the live chat's licence is not a number: no chat";
    }
    place();
}

void LiveChatDialog::setTopInset(int inset)
{
    topInset_ = inset;
    place();
}

QSize LiveChatDialog::sizeHint() const
{
    // The inset is added above the chat: a 360 by 500 view with an inset of 40 makes a 360 by 540
    // widget, with the web view starting at y = 40.
    return QSize(size_.width, size_.height + topInset_);
}

QSize LiveChatDialog::screenSize() const
{
    const QWidget* top = window();
    return top ? top->size() : size();
}

void LiveChatDialog::onWidthMessage(const QString& message)
{
    qCDebug(lcLiveChat) << "chat width" << message;
    const std::optional<live_chat::ViewSize> next = live_chat::afterMessage(size_, message, screenSize(), topInset_);
    if (!next)
        return;
    size_ = *next;
    place();
    emit viewSizeChanged();
}

void LiveChatDialog::place()
{
    setFixedSize(sizeHint());
    // Anchored to the right and bottom edges of what holds it.
    if (QWidget* holder = parentWidget()) {
        holder->removeEventFilter(this);
        holder->installEventFilter(this);
        // In an 800 by 600 parent, a 360 by 540 widget lands at (440, 60).
        move(holder->width() - width(), holder->height() - height());
    }
    if (webView_)
        webView_->setGeometry(0, topInset_, size_.width, size_.height);
}

void LiveChatDialog::resizeEvent(QResizeEvent*)
{
    if (webView_)
        webView_->setGeometry(0, topInset_, size_.width, size_.height);
}

bool LiveChatDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        place();
    return QWidget::event(event);
}

bool LiveChatDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A former parent may still carry this filter, so its resizes are ignored by comparing with
    // the current one.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        move(parentWidget()->width() - width(), parentWidget()->height() - height());
    return QWidget::eventFilter(watched, event);
}
