/*
 * Keeps a stack of pages and modal layers inside one widget and reports each route's result to
 * whoever awaits it. Opening and replacing go through insertRoute, which parents the widget,
 * updates the stack, redraws and moves the focus. Leaving goes through detachAndFinish, except
 * when the navigator itself is destroyed: the stack and window are updated first, then
 * Route::finish emits the signal and resumes the waiting coroutines. The result lives in a shared
 * RouteOutcome, so awaiting code does not depend on the route object. Widgets and routes are
 * released with deleteLater, because a close often starts inside their own event handlers.
 */
#include "engine/navigator.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace engine {

// The full-window layer of a modal route: paints the barrier, holds the content and turns a tap
// on the barrier into a close when the route allows it. Presses never go through to the routes
// below; a press the content did not take arrives here.
class ModalLayer : public QWidget {
public:
    ModalLayer(Route* route, QWidget* parent) : QWidget(parent), route_(route)
    {
        // Lets insertRoute and detachAndFinish give the layer the focus; an Escape it does not
        // handle then climbs to Navigator::keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
    }

    void placeContent()
    {
        QWidget* content = route_ ? route_->content() : nullptr;
        if (!content)
            return;
        switch (route_->placement()) {
        case Route::Placement::Fill:
            content->setGeometry(rect());
            break;
        case Route::Placement::Centered: {
            QSize wanted = content->sizeHint();
            // A widget without a layout has an invalid size hint by default, so its present size
            // is used.
            if (!wanted.isValid())
                wanted = content->size();
            // A fixed width (or height) wins over a layout's wider wish: the box is centred at the
            // size it will really take, and its height is asked for at that width.
            wanted = wanted.expandedTo(content->minimumSize()).boundedTo(content->maximumSize()).boundedTo(size());
            // The height for the final width replaces the hinted one: text that wraps at a
            // narrower width needs more lines.
            if (content->hasHeightForWidth())
                wanted.setHeight(qMin(content->heightForWidth(wanted.width()), height()));
            // A 400x300 box in an 800x600 layer ends up with its top left corner at (200, 150).
            QRect box(QPoint(0, 0), wanted);
            box.moveCenter(rect().center());
            content->setGeometry(box);
            break;
        }
        case Route::Placement::Manual:
            break;
        }
    }

    // Content that is gone or hidden leaves the whole layer as barrier. Fill content covers the
    // layer, so there only a point with no child widget under it counts.
    bool isOnBarrier(const QPoint& pos) const
    {
        QWidget* content = route_ ? route_->content() : nullptr;
        if (!content || !content->isVisible() || !content->geometry().contains(pos))
            return true;
        if (route_->placement() == Route::Placement::Fill)
            return content->childAt(content->mapFrom(this, pos)) == nullptr;
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A fully transparent barrier paints nothing but still takes the mouse events.
        if (!route_ || route_->barrierColor().alpha() == 0)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), route_->barrierColor());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The content is placed before layerResized goes out, so a listener that moves Manual
        // content has the last word.
        placeContent();
        if (route_)
            emit route_->layerResized(size());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Content with a layout of its own receives the LayoutRequest itself, so it is caught here
        // through the filter that insertRoute installs. The event is still passed on, as the
        // layout needs it too.
        if (route_ && watched == route_->content() && event->type() == QEvent::LayoutRequest
            && route_->placement() == Route::Placement::Centered)
            placeContent();
        return QWidget::eventFilter(watched, event);
    }

    // A content without a layout of its own that wants another size (its updateGeometry, once what
    // it loaded has come) asks its parent, this layer: it is placed again at its new size.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && route_ && route_->placement() == Route::Placement::Centered)
            placeContent();
        return QWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A tap needs both press and release on the barrier, so a drag that starts in the dialog
        // and ends outside does not close it.
        pressedOnBarrier_ = isOnBarrier(event->position().toPoint());
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        const bool tap = pressedOnBarrier_ && isOnBarrier(event->position().toPoint());
        // Cleared before close(), which runs the code of whoever awaits the route.
        pressedOnBarrier_ = false;
        if (tap && route_ && route_->barrierDismissible())
            route_->close();
    }

    // Qt sends a double click in place of the second press; accepting it keeps it from the parent.
    // The flag stays false, so the release that follows is no second tap.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    friend class Navigator;
    QPointer<Route> route_;
    bool pressedOnBarrier_ = false;
};

// ---------------------------------------------------------------------------------------------

namespace {

// Suspends a coroutine until the outcome is done: the handle waits in the shared list until
// Route::finish resumes it. An outcome already done does not suspend at all.
struct OutcomeAwaiter {
    std::shared_ptr<RouteOutcome> outcome;
    bool await_ready() const noexcept { return outcome->done; }
    void await_suspend(std::coroutine_handle<> handle) { outcome->waiters.push_back(handle); }
    QVariant await_resume() const { return outcome->value; }
};

QPointer<Navigator>& rootNavigator()
{
    // The QPointer turns null by itself when the navigator it points to is destroyed.
    static QPointer<Navigator> root;
    return root;
}

// The routes of `stack` from index `top` down to `bottom`, top first, up to the first one `until`
// accepts, which is not taken; all of them when `until` is empty.
QList<Route*> routesDownTo(const QList<Route*>& stack, int top, int bottom, const RoutePredicate& until)
{
    QList<Route*> routes;
    for (int i = top; i >= bottom; --i) {
        if (until && until(*stack[i]))
            break;
        routes.append(stack[i]);
    }
    return routes;
}

}  // namespace

Route::Route(Navigator* navigator, Kind kind, QWidget* content, QString name, QVariant arguments,
             ModalOptions options)
    : QObject(navigator), navigator_(navigator), kind_(kind), content_(content), name_(std::move(name)),
      arguments_(std::move(arguments)), options_(std::move(options)),
      outcome_(std::make_shared<RouteOutcome>())
{
}

Route::~Route() = default;

// Null for a modal route until insertRoute has made its layer, and for a page whose widget is
// gone, so callers check it.
QWidget* Route::layer() const
{
    if (kind_ == Kind::Page)
        return content_;
    return layer_;
}

bool Route::isCurrent() const
{
    return isActive() && navigator_ && navigator_->current() == this;
}

bool Route::close(const QVariant& result)
{
    if (!isActive() || !navigator_)
        return false;
    return navigator_->removeRoute(this, result);
}

QCoro::Task<QVariant> Route::result() const
{
    // Only the shared outcome is handed over, so the task stays valid after the route is deleted.
    return awaitOutcome(outcome_);
}

QCoro::Task<QVariant> Route::awaitOutcome(std::shared_ptr<RouteOutcome> outcome)
{
    // A named awaiter, not a temporary inside the co_return: GCC 12 released the temporary's
    // shared handle twice there, freeing the outcome under the route that still held it.
    OutcomeAwaiter awaiter{std::move(outcome)};
    QVariant value = co_await awaiter;
    co_return value;
}

// For a modal route willPop, when set, decides alone and backDismissible is not looked at. A page
// without the property allows back, since an unset property reads as false.
bool Route::allowsBack() const
{
    if (kind_ == Kind::Page)
        return !(content_ && content_->property(kRefusesBack).toBool());
    if (options_.willPop)
        return options_.willPop();
    return options_.backDismissible;
}

// Called by detachAndFinish once the route is off the stack. Flag and value are set before the
// signal and the resumes, so code run by either sees an inactive route and a ready result.
void Route::finish(const QVariant& result)
{
    if (outcome_->done)
        return;
    // Keep the outcome alive even if a resumed caller drops the last handle to this route.
    auto outcome = outcome_;
    outcome->done = true;
    outcome->value = result;
    QPointer<Route> self(this);
    emit finished(result);
    // Moved to a local list so that the loop does not depend on the shared one while resumed code
    // runs. No new waiter can join, because done is already true.
    auto waiters = std::move(outcome->waiters);
    outcome->waiters.clear();
    for (auto handle : waiters)
        handle.resume();
    Q_UNUSED(self);
}

// ---------------------------------------------------------------------------------------------

namespace routes {

QString pathOf(const QString& name)
{
    // "/shop?tab=2" gives "/shop"; a name without "?" comes back whole.
    const auto mark = name.indexOf(QLatin1Char('?'));
    return mark < 0 ? name : name.left(mark);
}

RoutePredicate withName(const QString& name)
{
    // The path is worked out once and held by value, so the predicate may outlive the name passed
    // in.
    return [path = pathOf(name)](const Route& route) { return pathOf(route.name()) == path; };
}

RoutePredicate none()
{
    return [](const Route&) { return false; };
}

RoutePredicate isFirst()
{
    return [](const Route& route) {
        const Navigator* nav = route.navigator();
        return nav && !nav->routes().isEmpty() && nav->routes().first() == &route;
    };
}

}  // namespace routes

// ---------------------------------------------------------------------------------------------

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    if (!rootNavigator())
        rootNavigator() = this;
}

Navigator::~Navigator()
{
    // Routes still on the stack are dropped without resuming whoever awaits them: their
    // widgets are going away with this navigator and must not run on into a dead window.
    for (Route* route : std::as_const(stack_))
        route->outcome_->done = true;
    stack_.clear();
    if (rootNavigator() == this)
        rootNavigator() = nullptr;
}

Navigator* Navigator::of(const QWidget* context)
{
    // The walk starts at the widget itself, so a navigator passed in finds itself; a null context
    // goes straight to the root navigator.
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* nav = qobject_cast<Navigator*>(const_cast<QWidget*>(w)))
            return nav;
    }
    return rootNavigator();
}

Navigator* Navigator::root()
{
    return rootNavigator();
}

void Navigator::setRoot(Navigator* navigator)
{
    rootNavigator() = navigator;
}

PageBuilder Navigator::resolve(const QString& name, const QVariant& arguments) const
{
    if (!generator_)
        return {};
    // This only selects a builder; the page widget is not made until the caller runs it.
    return generator_(RouteSettings{name, arguments});
}

// The common end of opening and replacing. The content must not be null, and the route must
// already belong to this navigator.
Route* Navigator::insertRoute(Route* route, int index)
{
    QWidget* content = route->content();
    if (route->kind() == Route::Kind::Page) {
        // setParent hides a widget; relayout shows the page again.
        content->setParent(this);
    } else {
        auto* layer = new ModalLayer(route, this);
        route->layer_ = layer;
        content->setParent(layer);
        // Manual content with an empty size would be invisible, so it starts at the size of the
        // navigator.
        if (route->placement() == Route::Placement::Manual && content->size().isEmpty())
            content->resize(size());
        // The layer gets its size first because placeContent measures against it. The explicit
        // call is needed since Qt holds back the resize event of a hidden widget until it is
        // shown.
        layer->setGeometry(rect());
        layer->placeContent();
        content->installEventFilter(layer);
        content->show();
    }
    // A route whose widget is destroyed by its owner leaves the stack with it.
    connect(content, &QObject::destroyed, route, [this, route] {
        // The widget is already being destroyed, so it is forgotten first and detachAndFinish will
        // not hide or delete it again. For a route that has already left, removeRoute does
        // nothing.
        route->content_ = nullptr;
        removeRoute(route);
    });
    stack_.insert(qBound(0, index, int(stack_.size())), route);
    relayout();
    if (QWidget* top = current() ? current()->layer() : nullptr) {
        // Focus already inside the top layer stays put, for example in a dialog's input field
        // while a page beneath it is replaced.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !top->isAncestorOf(focus))
            top->setFocus(Qt::OtherFocusReason);
    }
    emit stackChanged();
    return route;
}

Route* Navigator::openPage(QWidget* page, const QString& name, const QVariant& arguments)
{
    Q_ASSERT(page);
    auto* route = new Route(this, Route::Kind::Page, page, name, arguments, {});
    return insertRoute(route, int(stack_.size()));
}

Route* Navigator::openModal(QWidget* content, const Route::ModalOptions& options, const QString& name)
{
    Q_ASSERT(content);
    auto* route = new Route(this, Route::Kind::Modal, content, name, {}, options);
    return insertRoute(route, int(stack_.size()));
}

Route* Navigator::openNamed(const QString& name, const QVariant& arguments)
{
    PageBuilder builder = resolve(name, arguments);
    if (!builder) {
        qWarning().noquote() << "no route named" << name;
        return nullptr;
    }
    // A builder may still return null; then nothing is pushed.
    QWidget* page = builder();
    if (!page)
        return nullptr;
    return openPage(page, name, arguments);
}

QCoro::Task<QVariant> Navigator::push(QWidget* page, const QString& name, const QVariant& arguments)
{
    // This is no coroutine itself: the page is on the stack when the call returns, whether or not
    // the task is awaited.
    return openPage(page, name, arguments)->result();
}

QCoro::Task<QVariant> Navigator::pushModal(QWidget* content, const Route::ModalOptions& options,
                                           const QString& name)
{
    return openModal(content, options, name)->result();
}

QCoro::Task<QVariant> Navigator::pushNamed(const QString& name, const QVariant& arguments)
{
    if (Route* route = openNamed(name, arguments))
        return route->result();
    // An outcome that is done from the start lets the caller await an unknown name like any other.
    auto none = std::make_shared<RouteOutcome>();
    none->done = true;
    return Route::awaitOutcome(none);
}

Route* Navigator::pushNamedAndRemoveUntil(const QString& name, const RoutePredicate& until,
                                          const QVariant& arguments)
{
    Route* route = openNamed(name, arguments);
    if (!route)
        return nullptr;
    // The new route is at size - 1, so removal starts just below it. With [A, B, C] plus D and
    // `until` matching A, C and B leave and [A, D] remains.
    detachAndFinish(routesDownTo(stack_, int(stack_.size()) - 2, 0, until), {});
    return route;
}

Route* Navigator::pushReplacementNamed(const QString& name, const QVariant& result, const QVariant& arguments)
{
    // Read before opening, as the new route becomes current. On an empty stack it is null and this
    // is a plain push.
    Route* old = current();
    Route* route = openNamed(name, arguments);
    if (route && old)
        detachAndFinish({old}, {result});
    return route;
}

Route* Navigator::replace(Route* oldRoute, QWidget* page, const QString& name, const QVariant& arguments)
{
    const int index = int(stack_.indexOf(oldRoute));
    if (index < 0) {
        // The page was handed over with the call, so it is deleted when there is no place for it.
        delete page;
        return nullptr;
    }
    auto* route = new Route(this, Route::Kind::Page, page, name, arguments, {});
    // Inserted above the old route before that one leaves: replacing B in [A, B, C] goes through
    // [A, B, N, C] to [A, N, C]. The stack is never empty in between.
    insertRoute(route, index + 1);
    detachAndFinish({oldRoute}, {});
    return route;
}

Route* Navigator::replaceNamed(Route* oldRoute, const QString& name, const QVariant& arguments)
{
    // Checked before the builder runs, so that no page is built in vain.
    if (!stack_.contains(oldRoute))
        return nullptr;
    PageBuilder builder = resolve(name, arguments);
    if (!builder) {
        qWarning().noquote() << "no route named" << name;
        return nullptr;
    }
    QWidget* page = builder();
    return page ? replace(oldRoute, page, name, arguments) : nullptr;
}

bool Navigator::pop(const QVariant& result)
{
    if (!canPop())
        return false;
    detachAndFinish({stack_.last()}, {result});
    return true;
}

bool Navigator::maybePop(const QVariant& result)
{
    Route* top = current();
    // canPop comes first, so willPop is not asked about the last route, which could not be popped
    // anyway.
    if (!top || !canPop() || !top->allowsBack())
        return false;
    // allowsBack may have run code that changed the stack.
    if (current() != top)
        return false;
    return pop(result);
}

void Navigator::popUntil(const RoutePredicate& predicate)
{
    // The lower bound 1 protects the bottom route: if nothing matches in [A, B, C], C and B leave
    // and A stays. If the top already matches, nothing happens and stackChanged is not emitted.
    detachAndFinish(routesDownTo(stack_, int(stack_.size()) - 1, 1, predicate), {});
}

// Unlike pop, this also takes the last route, so close() on it can leave the stack empty.
bool Navigator::removeRoute(Route* route, const QVariant& result)
{
    if (!route || !stack_.contains(route))
        return false;
    detachAndFinish({route}, {result});
    return true;
}

QStringList Navigator::routeNames() const
{
    QStringList names;
    for (const Route* route : stack_)
        names.append(route->isModal() && route->name().isEmpty() ? QStringLiteral("<modal>") : route->name());
    return names;
}

void Navigator::detachAndFinish(QList<Route*> routes, const QList<QVariant>& results)
{
    if (routes.isEmpty())
        return;
    // Guarded pointers, because code resumed for one route may delete another before its turn.
    QList<QPointer<Route>> finished;
    for (Route* route : routes) {
        if (!stack_.removeOne(route))
            continue;
        finished.append(route);
        if (QWidget* layer = route->layer()) {
            // Hidden at once, since deleteLater waits for the event loop. A direct delete would
            // destroy a ModalLayer still inside its mouseReleaseEvent.
            layer->hide();
            layer->deleteLater();
        }
        if (route->kind() == Route::Kind::Modal && route->content())
            route->content()->deleteLater();
        route->deleteLater();
    }
    relayout();
    if (Route* top = current()) {
        if (QWidget* layer = top->layer())
            layer->setFocus(Qt::OtherFocusReason);
    }
    emit stackChanged();
    for (int i = 0; i < finished.size(); ++i) {
        // Results pair with routes by position; a route beyond the end of the list finishes with
        // an empty value.
        if (Route* route = finished[i])
            route->finish(i < results.size() ? results[i] : QVariant());
    }
}

void Navigator::relayout()
{
    // Finds the topmost page. In [page A, page B, modal M] it is index 1, so A is hidden while B
    // and M show. Without any page it stays 0 and everything shows.
    int firstShown = 0;
    for (int i = int(stack_.size()) - 1; i >= 0; --i) {
        if (stack_[i]->kind() == Route::Kind::Page) {
            firstShown = i;
            break;
        }
    }
    for (int i = 0; i < stack_.size(); ++i) {
        QWidget* layer = stack_[i]->layer();
        if (!layer)
            continue;
        // Hidden layers are resized too, so a covered page already fits when it is uncovered.
        layer->setGeometry(rect());
        if (i < firstShown) {
            layer->hide();
        } else {
            layer->show();
            // Raising from the bottom up makes the drawing order match the stack order.
            layer->raise();
        }
    }
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        maybePop();
        // Accepted even when the route refuses to close, so that the request does not travel on to
        // a parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace engine
