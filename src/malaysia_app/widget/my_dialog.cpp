/*
 * Builds the frame for each kind of dialog, adjusts a common set of modal options and pushes the
 * result on the navigator found from `context`. Framed dialogs fill the route. The two sliding
 * ones are placed manually: startSlide computes their geometry from a resting rectangle and a
 * SlideHandle, at each animation step and again when the layer is resized.
 */
#include "malaysia_app/widget/my_dialog.h"

#include "engine/navigator.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/dialog_loading.h"
#include "malaysia_app/widget/dialog_square.h"

#include <QEasingCurve>
#include <QVariantAnimation>
#include <QWidget>

namespace my_dialog {

QPointF fromLeft(qreal value) { return {value - 1, 0}; }
QPointF fromTop(qreal value) { return {0, value - 1}; }
QPointF fromBottom(qreal value) { return {0, 1 - value}; }

namespace {

const char* const slideProperty = "_my_dialog_slide";

// Starts from a dialog that a barrier tap or a back request may close; openers that need it
// stricter overwrite the flags before openModal.
engine::Route::ModalOptions kitOptions(engine::Route::Placement placement) {
    engine::Route::ModalOptions o;
    o.barrierColor = myStyles().dialogFrame.barrier;
    o.barrierDismissible = true;
    o.backDismissible = true;
    o.placement = placement;
    return o;
}

engine::Navigator* navigatorFor(QWidget* context) { return engine::Navigator::of(context); }

// Moves the content of a manually placed route: its resting place given by
// `rest` (from the layer's size), shifted by the slide's current offset.
void startSlide(engine::Route* route, std::function<QRect(const QSize&)> rest, SlideHandle handle) {
    QWidget* content = route->content();
    QWidget* layer = route->layer();
    // Owned by the route and kept after it stops, so its value stays at 1 and a later resize puts
    // the content exactly at rest.
    auto* anim = new QVariantAnimation(route);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(myStyles().dialogFrame.slideDurationMs);
    anim->setEasingCurve(QEasingCurve::Linear);
    // Holds guarded pointers because content or layer may be destroyed before the route's last
    // signal arrives.
    auto apply = [content = QPointer<QWidget>(content), layer = QPointer<QWidget>(layer), rest, handle,
                  anim = QPointer<QVariantAnimation>(anim)]() {
        if (!content || !layer)
            return;
        const QRect home = rest(layer->size());
        const qreal value = anim ? anim->currentValue().toReal() : 1.0;
        const QPointF f = handle(value);
        // The shift is a fraction of the resting size: with fromLeft, a width of 400 and a value
        // of 0.25, x is -0.75 and the content sits 300 pixels left of its place.
        content->setGeometry(home.translated(qRound(f.x() * home.width()), qRound(f.y() * home.height())));
    };
    QObject::connect(anim, &QVariantAnimation::valueChanged, route, apply);
    QObject::connect(route, &engine::Route::layerResized, route, apply);
    // Stored as a plain QObject pointer; slideOf must read back that same type before casting.
    route->setProperty(slideProperty, QVariant::fromValue<QObject*>(anim));
    anim->setCurrentTime(0);
    // Called directly because valueChanged fires only on a change; the content must be at its
    // starting offset before the first step.
    apply();
    anim->start();
}

}  // namespace

QVariantAnimation* slideOf(const engine::Route* route) {
    if (!route)
        return nullptr;
    // A route without the property yields an empty variant, hence a null pointer.
    return qobject_cast<QVariantAnimation*>(route->property(slideProperty).value<QObject*>());
}

}  // namespace my_dialog

// GCC cannot use the options' member initialisers in a default argument inside the class.
engine::Route* MyDialog::bunnyGirl(QWidget* context, const QString& message) {
    return bunnyGirl(context, message, BunnyGirlOptions{});
}

engine::Route* MyDialog::bunnyGirl(QWidget* context, const QString& message, BunnyGirlOptions options) {
    auto o = my_dialog::kitOptions(engine::Route::Placement::Fill);
    o.barrierDismissible = options.barrierDismissible;
    o.backDismissible = options.barrierDismissible;
    // Copied out because willPop outlives `options`, which ends with this call.
    const bool dismissible = options.barrierDismissible;
    o.willPop = [dismissible] { return dismissible; };
    auto* frame = new DialogBunnyGirl(options.title, message, std::move(options.onTap));
    return my_dialog::navigatorFor(context)->openModal(frame, o);
}

engine::Route* MyDialog::loading(QWidget* context) {
    auto o = my_dialog::kitOptions(engine::Route::Placement::Fill);
    o.barrierDismissible = false;
    o.backDismissible = false;
    o.willPop = [] { return false; };
    return my_dialog::navigatorFor(context)->openModal(new DialogLoading, o);
}

// The pointer is already null if the route has gone, so close() is skipped; clearing it makes a
// repeated call harmless.
void MyDialog::closeLoading(QPointer<engine::Route>& box) {
    if (box)
        box->close();
    box.clear();
}

engine::Route* MyDialog::lable(QWidget* content, QWidget* context, const QString& title,
                               std::optional<QMarginsF> padding, std::optional<qreal> width) {
    auto* frame = new DialogLable(title, content, width, std::nullopt, padding);
    return my_dialog::navigatorFor(context)->openModal(frame, my_dialog::kitOptions(engine::Route::Placement::Fill));
}

engine::Route* MyDialog::square(QWidget* content, QWidget* context, std::optional<QMarginsF> padding,
                                std::optional<qreal> width, bool dismissible) {
    auto* frame = new DialogSquare(content, width, padding);
    auto o = my_dialog::kitOptions(engine::Route::Placement::Fill);
    o.barrierDismissible = dismissible;
    o.backDismissible = dismissible;
    return my_dialog::navigatorFor(context)->openModal(frame, o);
}

// Opens with square's defaults, so a barrier tap or back request can also end the wait.
QCoro::Task<QVariant> MyDialog::asyncSquare(QWidget* content, QWidget* context) {
    engine::Route* route = square(content, context);
    return route->result();
}

engine::Route* MyDialog::dialogWithOffset(QWidget* content, QWidget* context, my_dialog::SlideHandle handle) {
    // Covers a handle passed in empty, which would throw when called.
    if (!handle)
        handle = my_dialog::fromLeft;
    auto* route = my_dialog::navigatorFor(context)->openModal(
        content, my_dialog::kitOptions(engine::Route::Placement::Manual));
    // The content fills the route and slides by fractions of that size.
    my_dialog::startSlide(
        route, [](const QSize& layer) { return QRect(QPoint(0, 0), layer); }, std::move(handle));
    return route;
}

engine::Route* MyDialog::bottomSheet(QWidget* content, QWidget* context) {
    auto* route = my_dialog::navigatorFor(context)->openModal(
        content, my_dialog::kitOptions(engine::Route::Placement::Manual));
    QPointer<QWidget> sheet(content);
    my_dialog::startSlide(
        route,
        [sheet](const QSize& layer) {
            int h = 0;
            if (sheet) {
                // Content whose height depends on its width is measured at the full layer width,
                // since the sheet spans it.
                h = sheet->hasHeightForWidth() ? sheet->heightForWidth(layer.width()) : sheet->sizeHint().height();
                // The layer's height wins over the minimum: a hint of 700 in a layer of 600 gives
                // 600. A sheet of 300 there rests at y 300 and starts at y 600, just out of view.
                h = qMin(qMax(h, sheet->minimumHeight()), layer.height());
            }
            return QRect(0, layer.height() - h, layer.width(), h);
        },
        my_dialog::fromBottom);
    return route;
}
