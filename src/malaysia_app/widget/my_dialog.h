#pragma once
// The dialog kit of the Malaysia layout. Every operation pushes one modal route
// on the navigator that holds `context` (drawn inside the window over the
// 0x42000000 barrier) and hands back the route's handle at once, so a caller
// closes exactly the dialog it opened (keep it in a QPointer: the handle dies
// with its route). The game session, the layouts and the tests all see the one
// stack of the navigator.

#include <QCoroTask>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;
class QVariantAnimation;
namespace engine {
class Route;
}

namespace my_dialog {

// Offset of sliding content for an animation value from 0 to 1, in fractions
// of the content's own width and height.
using SlideHandle = std::function<QPointF(qreal)>;

QPointF fromLeft(qreal value);    // (value - 1, 0): in from one width to the left
QPointF fromTop(qreal value);     // (0, value - 1): in from one height above
QPointF fromBottom(qreal value);  // (0, 1 - value): in from one height below

// The running slide of a route opened by dialogWithOffset or bottomSheet
// (nullptr once it has finished or for other routes); tests step it.
QVariantAnimation* slideOf(const engine::Route* route);

}  // namespace my_dialog

class MyDialog {
public:
    MyDialog() = delete;

    struct BunnyGirlOptions {
        bool barrierDismissible = true;
        std::function<void()> onTap;
        std::optional<QString> title;
    };

    // Message box. OK closes it and then runs onTap. With barrierDismissible
    // false neither a tap beside it nor a back request closes it.
    static engine::Route* bunnyGirl(QWidget* context, const QString& message);
    static engine::Route* bunnyGirl(QWidget* context, const QString& message, BunnyGirlOptions options);

    // Loading box: the user cannot close it; the opener closes it through the
    // handle (closeLoading), which never touches any other route.
    static engine::Route* loading(QWidget* context);
    // Closes the given loading box if it is still open and clears the handle.
    static void closeLoading(QPointer<engine::Route>& box);

    // Titled frame around `content`.
    static engine::Route* lable(QWidget* content, QWidget* context, const QString& title,
                                std::optional<QMarginsF> padding = {}, std::optional<qreal> width = {});

    // Square frame around `content`; its close button closes it, and unless `dismissible` is
    // false so do a tap beside it and a back request.
    static engine::Route* square(QWidget* content, QWidget* context, std::optional<QMarginsF> padding = {},
                                 std::optional<qreal> width = {}, bool dismissible = true);

    // Square frame whose completion fires once the dialog has left the stack,
    // with the value it was closed with.
    static QCoro::Task<QVariant> asyncSquare(QWidget* content, QWidget* context);

    // The content itself, without a frame, sliding in over 250 ms without a
    // curve, moved at each step by what `handle` answers.
    static engine::Route* dialogWithOffset(QWidget* content, QWidget* context,
                                           my_dialog::SlideHandle handle = my_dialog::fromLeft);

    // A modal sheet along the bottom edge (transparent background, full width,
    // its content's height) that slides up; the barrier and back close it.
    static engine::Route* bottomSheet(QWidget* content, QWidget* context);
};
