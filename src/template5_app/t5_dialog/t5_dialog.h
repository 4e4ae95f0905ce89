#pragma once
// The template-5 dialog kit: every dialog of the layout is a modal route over a barrier of black
// at 26 %, kept 5 points from the window's edges.
//  - loading: the waiting box; neither a tap beside it nor a back request closes it, its opener
//    closes it by the handle (kit::closeWaiting);
//  - full: any content (a form) in the full-screen frame with its close mark;
//  - msg / errorMsg: a title, a message and OK;
//  - bottomSheet: the site's contacts along the bottom edge.
// All but loading close at a tap beside them. Each answers the handle of its route at once
// (nullptr when `context` is on no navigator; the content is then deleted).

#include "engine/navigator.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace t5_dialog {

struct MessageOptions {
    bool dismissible = true;     // a tap beside it or a back request closes it
    std::function<void()> onOk;  // runs once OK has closed it
};

}  // namespace t5_dialog

class T5Dialog {
public:
    static engine::Route* loading(QWidget* context);
    static engine::Route* full(QWidget* content, QWidget* context);

    using MessageOptions = t5_dialog::MessageOptions;
    static engine::Route* msg(QWidget* context, const QString& message, const QString& title,
                              MessageOptions options = {});
    // A message titled with the text of "errorTitle".
    static engine::Route* errorMsg(QWidget* context, const QString& message);
    static engine::Route* bottomSheet(QWidget* context);

    // Where a dialog's content stands in a window of that size.
    using Placement = std::function<QRect(QSize window)>;
    // The content at its size hint (its height for that width), centred, within the margin.
    static Placement centred(QWidget* content);
    // Opens `content` as a dialog of the kit, placed again whenever the window changes size or the
    // content asks for another size.
    static engine::Route* open(QWidget* content, QWidget* context, bool dismissible, Placement placement);

    // The margin kept between a dialog and the window's edges.
    static constexpr int windowMargin = 5;
    // The part of a window of `window` size a dialog may take: all of it but the margin.
    static QRect room(QSize window);
};
