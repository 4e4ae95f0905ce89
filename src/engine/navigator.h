#pragma once
// The navigator of the one application window: a stack of routes drawn inside the window.
//
// A route is either a full-screen page or a modal route (a dialog or sheet laid over the routes
// below it on a coloured barrier). Only the top page and the modal routes above it are shown;
// pages below keep their state while covered. Named routes resolve through a route table that
// the layouts provide (setRouteGenerator). Every route finishes exactly once, with the result it
// was popped with or with an empty result when it is removed for any other reason, and a caller
// can await that result (Route::result, Navigator::push*).
//
// Openers get a handle (engine::Route*; keep it in a QPointer) so they can close exactly the
// dialog they opened even when something else was pushed over it since.
//
// The dialog kits draw their own frames and animations: a modal route hands them its content
// widget and its layer (the full window area the content lives in).

#include "platform/core_palette.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Navigator;
class ModalLayer;

struct RouteSettings {
    QString name;        // as asked for, query part included
    QVariant arguments;
};

// Builds the widget of a route's page. An empty builder means "no route of that name".
using PageBuilder = std::function<QWidget*()>;
using RouteGenerator = std::function<PageBuilder(const RouteSettings&)>;

// Shared between a route and everyone awaiting it, so the result survives the route object.
struct RouteOutcome {
    bool done = false;
    QVariant value;
    std::vector<std::coroutine_handle<>> waiters;
};

class Route : public QObject {
    Q_OBJECT
public:
    enum class Kind { Page, Modal };
    // Where a modal route's content goes inside the window:
    //  Fill     - the content covers the window; a press on the content widget's own background
    //             (not on one of its children) counts as a tap on the barrier;
    //  Centered - the content keeps its size hint (bounded by the window) and is centred;
    //  Manual   - the content is placed by its owner (for sliding sheets and menus); it starts at
    //             its current geometry and is never moved by the navigator.
    enum class Placement { Fill, Centered, Manual };

    struct ModalOptions {
        QColor barrierColor = QColor::fromRgba(core_palette::barrier);
        bool barrierDismissible = true;      // a tap on the barrier closes the route
        bool backDismissible = true;         // a back request (Escape, system back) closes it
        std::function<bool()> willPop;       // when set, asked at every back request instead
        Placement placement = Placement::Centered;
    };

    ~Route() override;

    QString name() const { return name_; }
    QVariant arguments() const { return arguments_; }
    Kind kind() const { return kind_; }
    bool isModal() const { return kind_ == Kind::Modal; }
    // The page, or the dialog's content.
    QWidget* content() const { return content_; }
    // The full-window widget the route lives in: the page itself, or the modal layer that paints
    // the barrier and holds the content. Its rect is the window area.
    QWidget* layer() const;
    Navigator* navigator() const { return navigator_; }
    QColor barrierColor() const { return options_.barrierColor; }
    bool barrierDismissible() const { return options_.barrierDismissible; }
    Placement placement() const { return options_.placement; }

    bool isActive() const { return !outcome_->done; }   // still on the stack
    bool isCurrent() const;                            // the top of the stack

    // Closes this route wherever it is in the stack. False when it has already left.
    bool close(const QVariant& result = {});
    // Completes with the route's result once it has left the stack; at once when it already has.
    QCoro::Task<QVariant> result() const;
    // The result as a T; none when the route left without one or with a value of another type.
    template <typename T>
    QCoro::Task<std::optional<T>> resultAs() const
    {
        return typed<T>(result());
    }
    // Whether a back request may close this route now. A page refuses it when its widget carries
    // the property kRefusesBack set to true (a home page that back must never leave).
    bool allowsBack() const;
    static constexpr const char* kRefusesBack = "engineRefusesBack";
    // A page that is opened over the root route and is never the only page: opened first (by the
    // link that started the application), the root route "/" lies beneath it, so closing it
    // leaves the player on the home page.
    static constexpr const char* kOverRoot = "engineOverRoot";

    static QCoro::Task<QVariant> awaitOutcome(std::shared_ptr<RouteOutcome> outcome);

signals:
    // Emitted once, when the route leaves the stack.
    void finished(const QVariant& result);
    // The route's layer got a new size (the window was resized).
    void layerResized(const QSize& size);

private:
    friend class Navigator;
    friend class ModalLayer;
    // A static coroutine: it holds the awaited result, never the route, which may be gone by
    // the time the result is read.
    template <typename T>
    static QCoro::Task<std::optional<T>> typed(QCoro::Task<QVariant> pending)
    {
        const QVariant value = co_await std::move(pending);
        if (value.metaType() != QMetaType::fromType<T>())
            co_return std::nullopt;
        co_return value.value<T>();
    }

    Route(Navigator* navigator, Kind kind, QWidget* content, QString name, QVariant arguments,
          ModalOptions options);
    void finish(const QVariant& result);

    Navigator* navigator_;
    Kind kind_;
    QPointer<QWidget> content_;
    QPointer<ModalLayer> layer_;
    QString name_;
    QVariant arguments_;
    ModalOptions options_;
    std::shared_ptr<RouteOutcome> outcome_;
};

using RoutePredicate = std::function<bool(const Route&)>;

namespace routes {
// Matches the route of the given name (the query part of either name is ignored).
RoutePredicate withName(const QString& name);
// Matches nothing: with pushNamedAndRemoveUntil it clears the whole stack.
RoutePredicate none();
// Matches the bottom route of the stack.
RoutePredicate isFirst();
// The name without its query part.
QString pathOf(const QString& name);
}  // namespace routes

class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator that holds the given widget, else the application's root navigator.
    static Navigator* of(const QWidget* context);
    // The application's navigator: the first one made, until MyApp (or a test) sets another.
    static Navigator* root();
    static void setRoot(Navigator* navigator);

    void setRouteGenerator(RouteGenerator generator) { generator_ = std::move(generator); }
    const RouteGenerator& routeGenerator() const { return generator_; }
    // Asks the route table; an empty builder when it has no route of that name.
    PageBuilder resolve(const QString& name, const QVariant& arguments = {}) const;

    // Put a route on top and hand back its handle at once. The navigator takes the widget.
    Route* openPage(QWidget* page, const QString& name = {}, const QVariant& arguments = {});
    Route* openModal(QWidget* content, const Route::ModalOptions& options = {},
                     const QString& name = {});
    // Nullptr (and nothing pushed) when the route table has no route of that name.
    Route* openNamed(const QString& name, const QVariant& arguments = {});

    // The same, completing with the route's result. An unknown name completes at once with an
    // empty result.
    QCoro::Task<QVariant> push(QWidget* page, const QString& name = {}, const QVariant& arguments = {});
    QCoro::Task<QVariant> pushModal(QWidget* content, const Route::ModalOptions& options = {},
                                    const QString& name = {});
    QCoro::Task<QVariant> pushNamed(const QString& name, const QVariant& arguments = {});

    // Pushes the named route, then removes the routes below it from the top down until one
    // matches `until` (routes::none() removes all). Nothing changes when the name is unknown.
    Route* pushNamedAndRemoveUntil(const QString& name, const RoutePredicate& until,
                                   const QVariant& arguments = {});
    // Replaces the top route by the named one; the old route finishes with `result`.
    Route* pushReplacementNamed(const QString& name, const QVariant& result = {},
                                const QVariant& arguments = {});
    // Puts a new page where `oldRoute` is; the old one finishes with an empty result.
    Route* replace(Route* oldRoute, QWidget* page, const QString& name = {}, const QVariant& arguments = {});
    Route* replaceNamed(Route* oldRoute, const QString& name, const QVariant& arguments = {});

    // Pops the top route with a result. The last route of the stack is never popped.
    bool pop(const QVariant& result = {});
    // A back request: pops the top route only if it allows it (see Route::allowsBack).
    bool maybePop(const QVariant& result = {});
    // Pops routes from the top until the top one matches (never the last one).
    void popUntil(const RoutePredicate& predicate);
    // Removes the given route wherever it is; false when it is not on this stack.
    bool removeRoute(Route* route, const QVariant& result = {});

    bool canPop() const { return stack_.size() > 1; }
    int depth() const { return int(stack_.size()); }
    Route* current() const { return stack_.isEmpty() ? nullptr : stack_.last(); }
    QList<Route*> routes() const { return stack_; }
    // Route names from the bottom up; a modal route without a name shows as "<modal>".
    QStringList routeNames() const;

signals:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Route;
    Route* insertRoute(Route* route, int index);
    // Takes the routes out of the stack, updates the window, then finishes them (in the order
    // given), so that code awaiting a result already sees the new stack.
    void detachAndFinish(QList<Route*> routes, const QList<QVariant>& results);
    void relayout();

    QList<Route*> stack_;
    RouteGenerator generator_;
};

}  // namespace engine
