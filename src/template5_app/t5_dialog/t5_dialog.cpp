/*
 * Opens widgets as modal routes and keeps them placed. Each opener pairs its content with a
 * function from window size to rectangle and ends in open(), which finds the navigator, opens the
 * route and attaches a Placer. The Placer runs that function at once, then again whenever the
 * route's layer is resized or the content posts a layout request.
 */
#include "template5_app/t5_dialog/t5_dialog.h"

#include "dialog/contactus_dialog.h"
#include "engine/localization.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "template5_app/t5_dialog/dialog_loading.h"
#include "template5_app/t5_dialog/dialog_msg.h"
#include "template5_app/t5_style.h"

#include <QEvent>
#include <QPointer>

namespace {

// Places a dialog's content when its window changes size and when the content asks for
// another size.
class Placer : public QObject {
public:
    // A child of the content, so it is deleted together with the widget it watches and open() need
    // not keep it.
    Placer(QWidget* content, engine::Route* route, T5Dialog::Placement placement)
        : QObject(content), content_(content), route_(route), placement_(std::move(placement))
    {
        content->installEventFilter(this);
        connect(route, &engine::Route::layerResized, this, [this](const QSize&) { place(); });
        place();
    }

    void place()
    {
        // The tracked pointers turn null once the content or the route is deleted; a late signal
        // then does nothing.
        if (content_ && route_ && route_->layer())
            content_->setGeometry(placement_(route_->layer()->size()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // DialogFull and DialogMsg post this event to themselves when the holder inside their
        // scroll area changes, which is how an inner change gets here.
        if (watched == content_ && event->type() == QEvent::LayoutRequest)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> content_;
    QPointer<engine::Route> route_;
    T5Dialog::Placement placement_;
};

}  // namespace

QRect T5Dialog::room(QSize window)
{
    return QRect(QPoint(0, 0), window).adjusted(windowMargin, windowMargin, -windowMargin, -windowMargin);
}

T5Dialog::Placement T5Dialog::centred(QWidget* content)
{
    return [content = QPointer<QWidget>(content)](QSize window) {
        const QRect room = T5Dialog::room(window);
        if (!content)
            return room;
        QSize wanted = content->sizeHint();
        if (!wanted.isValid())
            wanted = content->size();
        // The room is applied last, so in this rectangle it wins over the content's own minimum
        // size.
        wanted = wanted.expandedTo(content->minimumSize()).boundedTo(content->maximumSize()).boundedTo(room.size());
        // The width may just have been cut, and wrapped text then needs more lines, so the height
        // is asked again for the final width. In a window of 400 by 800 that is at most 390 wide
        // and 790 high.
        if (content->hasHeightForWidth())
            wanted.setHeight(qMin(content->heightForWidth(wanted.width()), room.height()));
        QRect box(QPoint(0, 0), wanted);
        box.moveCenter(room.center());
        return box;
    };
}

engine::Route* T5Dialog::open(QWidget* content, QWidget* context, bool dismissible, Placement placement)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator) {
        delete content;
        return nullptr;
    }
    engine::Route::ModalOptions options;
    options.barrierColor = t5Styles().dialogBarrier;
    options.barrierDismissible = dismissible;
    options.backDismissible = dismissible;
    options.placement = engine::Route::Placement::Manual;
    engine::Route* route = navigator->openModal(content, options);
    new Placer(content, route, std::move(placement));
    return route;
}

engine::Route* T5Dialog::loading(QWidget* context)
{
    auto* box = new t5_dialog::DialogLoading;
    return open(box, context, false, centred(box));
}

engine::Route* T5Dialog::full(QWidget* content, QWidget* context)
{
    auto* frame = new DialogFull(content);
    return open(frame, context, true, [frame = QPointer<DialogFull>(frame)](QSize window) {
        return frame ? frame->placeIn(window) : T5Dialog::room(window);
    });
}

engine::Route* T5Dialog::msg(QWidget* context, const QString& message, const QString& title, MessageOptions options)
{
    // Only onOk is moved out of the options, so `dismissible` can still be read on the next line.
    auto* box = new DialogMsg(title, message, std::move(options.onOk));
    return open(box, context, options.dismissible, centred(box));
}

engine::Route* T5Dialog::errorMsg(QWidget* context, const QString& message)
{
    return msg(context, message, i18n("errorTitle"));
}

engine::Route* T5Dialog::bottomSheet(QWidget* context)
{
    // Looked up before open() does it again, because the sheet needs the window size to be built;
    // nothing has been created yet when this returns null.
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    // Along the bottom edge, the window's width.
    return open(new ContactusDialog(navigator->size()), context, true, [](QSize window) {
        // The sheet does not go through room(), so it touches the window's edges: one 300 high in
        // a window 800 high starts at 500.
        const int high = qMin(ContactusDialog::sheetHeight(window), window.height());
        return QRect(0, window.height() - high, window.width(), high);
    });
}
