#include "flows/part_load.h"

#include "kit/page_scaffold.h"
#include "networking/socket_io_connect.h"
#include "util/failure_text.h"

#include <QEvent>
#include <QWidget>

namespace kit {

PartLoad::PartLoad(QWidget* part, const PageStyle& look, std::function<void()> again)
    : QObject(part), part_(part), failure_(PageScaffold::forPart(look, part)), again_(std::move(again))
{
    failure_->hide();
    // The part's edges may be the screen's: the words keep the page's side margins.
    failure_->setContentsMargins(look.bodyPadding.left(), 0, look.bodyPadding.right(), 0);
    part_->installEventFilter(this);
    // The channel is the site's own: once it connects again, the site answers again.
    connect(&SocketIOConnect::instance(), &SocketIOConnect::connectedChanged, this, [this](bool connected) {
        if (connected)
            askAgain();
    });
}

PartLoad::~PartLoad() = default;

void PartLoad::failed(std::exception_ptr error)
{
    failed_ = true;
    asking_ = false;
    failure_->showFailed(failure_text::of(error), [this] { retried(); });
    failure_->show();
    failure_->raise();
    emit changed();
}

void PartLoad::answered()
{
    asking_ = false;
    if (!failed_)
        return;
    failed_ = false;
    failure_->hide();
    emit changed();
}

void PartLoad::askAgain()
{
    // Only a failed load, and one ask at a time: the retry, a showing and a connection may come
    // together.
    if (!failed_ || asking_)
        return;
    asking_ = true;
    failure_->showLoading();
    again_();
}

void PartLoad::retried()
{
    askAgain();
    // What failed beside this part on the screen failed with it (the template-5 lobby's halls and
    // bottom bar, when the site was away): the player's retry is for all of it, not for the one
    // control of several that was tapped.
    const QWidget* window = part_->window();
    for (PartLoad* other : window->findChildren<PartLoad*>())
        if (other != this && other->part_->isVisible())
            other->askAgain();
}

bool PartLoad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == part_ && event->type() == QEvent::Show)
        askAgain();
    return QObject::eventFilter(watched, event);
}

}  // namespace kit
