/*
 * Carries out the layout kit of AppVersion::origin: requests for a dialog go to ModelDialog,
 * kit::ActivityBox or openDialog, which turns a widget into a modal route on the navigator of its
 * context. Two registrars at namespace scope enter the kit and the "deposit" target while statics
 * are initialised, before a player can have logged in. Promotion targets therefore pass through
 * loggedIn, which tests the login when the path is opened. openDialog takes over the widget it is
 * given and returns null without a navigator, so openSheet and the amount question test the route
 * before using it.
 */
#include "dialog/origin_layout_kit.h"

#include "component/origin_palette.h"
#include "component/origin_style.h"
#include "dialog/hint_dialog_frame.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/transfer_amount_question.h"
#include "kit/activity_box.h"
#include "flows/failure_handler.h"
#include "services/auth_manager.h"
#include "util/route_util.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// The dialog fill of the message dialog around any content.
class PlainFrame : public QWidget {
public:
    PlainFrame(QWidget* content, const kit::FrameOptions& options)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        auto* column = new QVBoxLayout(this);
        const QMarginsF padding = options.padding.value_or(QMarginsF(16, 16, 16, 16));
        column->setContentsMargins(padding.toMargins());
        // Adding it to the layout makes the frame the parent of `content`, so when openDialog
        // finds no navigator and deletes the frame, the content goes with it.
        column->addWidget(content);
        if (options.width)
            setFixedWidth(int(*options.width));
    }

protected:
    void paintEvent(QPaintEvent*) override { HintDialogFrame::paintFill(this); }
};

// A coroutine of its own, not of the kit: it holds nothing of the kit across its await.
QCoro::Task<std::optional<double>> askInPlainDialog(Game game, QPointer<QWidget> context)
{
    QPointer<engine::Route> route = origin_layout::openTransferAmount(context, game);
    if (!route)
        co_return std::nullopt;
    co_return co_await route->resultAs<double>();
}

// Logged out, the log-in page first; the target opens only once the player is logged in.
QCoro::Task<void> afterLogIn(QPointer<engine::Navigator> navigator, route_util::PromoTarget open)
{
    if (!navigator)
        co_return;
    co_await navigator->pushNamed(QStringLiteral("/login"));
    // The log-in page can close without a log-in, and the navigator can be destroyed during the
    // await, so both are tested again before `open` gets the raw pointer.
    if (!navigator || !AuthManager::instance().isLogin())
        co_return;
    open(navigator.data());
}

// Wraps a target so that the login is tested at each call and not at registration. When logged
// out, `open` is copied into the coroutine, which may go on long after this call has returned.
route_util::PromoTarget loggedIn(route_util::PromoTarget open)
{
    return [open = std::move(open)](engine::Navigator* navigator) {
        if (AuthManager::instance().isLogin())
            open(navigator);
        else
            kit::detach(afterLogIn(navigator, open), "promotion path after log-in");
    };
}

class OriginLayoutKit final : public kit::LayoutKit {
public:
    engine::Route* message(QWidget* context, const QString& text, kit::MessageOptions options) override
    {
        // Of the three flags only popOnOk is set, so OK closes the box and then runs onOk. Moving
        // onOk out leaves `options.dismissible` valid for the next line.
        auto* dialog = new ModelDialog(text, options.title.value_or(QString()), false, true, false,
                                       std::move(options.onOk));
        return ModelDialog::show(context, dialog, options.dismissible);
    }

    engine::Route* waiting(QWidget* context) override { return kit::ActivityBox::show(context); }

    engine::Route* framed(QWidget* content, QWidget* context, kit::FrameOptions options) override
    {
        return origin_layout::openDialog(new PlainFrame(content, options), context, options.dismissible);
    }

    engine::Route* sessionExpired(QWidget* context, const QString& note) override
    {
        // A tap outside must not close this box, as that would skip the log-out that its OK button
        // performs.
        return ModelDialog::show(context, ModelDialog::sessionExpiredDialog(note), false);
    }

    QCoro::Task<std::optional<double>> askTransferAmount(Game game, QPointer<QWidget> context) override
    {
        return askInPlainDialog(std::move(game), std::move(context));
    }

    engine::Route* askToLogIn(QWidget* context) override
    {
        QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
        engine::Route* box = message(context, i18n("noLoginWarning"), {});
        // Without a box there is no closing to wait for, so no log-in page follows and the caller
        // gets null.
        if (!box || !navigator)
            return box;
        // Whichever way the box closes, the log-in page follows.
        QObject::connect(box, &engine::Route::finished, navigator.data(), [navigator] {
            if (navigator)
                navigator->openNamed(QStringLiteral("/login"));
        });
        return box;
    }

    GameCloseIcon gameCloseIcon() const override { return {QStringLiteral(":/assets/menu/close.png"), true}; }

    const kit::StyleSet& styles() const override { return origin_style::styleSet(); }
};

const kit::LayoutKitRegistrar originRegistrar(AppVersion::origin, [] { return std::make_unique<OriginLayoutKit>(); });

const route_util::PromoTargetRegistrar depositTarget(
    AppVersion::origin, QStringLiteral("deposit"),
    loggedIn([](engine::Navigator* navigator) { navigator->openNamed(QStringLiteral("/deposit")); }));

}  // namespace

namespace origin_layout {

std::unique_ptr<kit::LayoutKit> makeKit() { return std::make_unique<OriginLayoutKit>(); }

engine::Route* openDialog(QWidget* content, QWidget* context, bool dismissible, engine::Route::Placement placement)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator) {
        // The content is taken over even on failure: after a null return the caller must not touch
        // its pointer again.
        delete content;
        return nullptr;
    }
    engine::Route::ModalOptions options;
    options.barrierColor = QColor::fromRgba(origin_palette::barrier);
    options.barrierDismissible = dismissible;
    options.backDismissible = dismissible;
    options.placement = placement;
    return navigator->openModal(content, options);
}

engine::Route* openSheet(QWidget* sheet, QWidget* context, std::function<int(QSize window)> height)
{
    engine::Route* route = openDialog(sheet, context, true, engine::Route::Placement::Manual);
    if (!route)
        return nullptr;
    const auto place = [sheet = QPointer<QWidget>(sheet), height = std::move(height)](const QSize& window) {
        if (!sheet)
            return;
        // The sheet is never higher than the window: in a window 800 high, a wished height of 900
        // gives 800 at y 0, and 300 gives 300 at y 500.
        const int high = qMin(height(window), window.height());
        sheet->setGeometry(0, window.height() - high, window.width(), high);
    };
    // The first placement is made by hand, since the connection below only reports size changes
    // that come after it.
    place(route->layer()->size());
    QObject::connect(route, &engine::Route::layerResized, sheet, place);
    return route;
}

engine::Route* openTransferAmount(QWidget* context, const Game& game)
{
    // The style is taken from this layout and not from kit::layoutKit(), so the question looks the
    // same when another layout's kit hands over to this one.
    const kit::TransferAmountStyle& style = origin_style::styleSet().transferAmount;
    auto* question = new TransferAmountQuestion(game, style);
    question->setFixedWidth(int(style.width));
    return openDialog(question, context, true);
}

void setPromoPage(const QString& path, std::function<QWidget*()> make)
{
    // `make` runs when the path is opened with the player logged in, not at registration, so no
    // page is built before it is wanted.
    route_util::setPromoTarget(AppVersion::origin, path, loggedIn([make = std::move(make)](engine::Navigator* navigator) {
        navigator->openPage(make());
    }));
}

}  // namespace origin_layout
