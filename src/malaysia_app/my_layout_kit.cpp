/*
 * Answers the shared screens' requests for boxes with this layout's own widgets. A static
 * registrar hands over a factory for AppVersion::my, and the object it makes translates kit
 * options into MyDialog calls and returns the route that was opened. The session-expired and
 * log-in notices both go through message(), so a change there reaches them too. The amount
 * question instead opens its own modal on the navigator and is awaited in a free coroutine.
 */
#include "malaysia_app/my_layout_kit.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/transfer_amount_question.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/my_dialog.h"
#include "util/failure_text.h"
#include "util/layout_util.h"
#include "util/route_util.h"

namespace {

// A coroutine of its own, not of the kit: it holds nothing of the kit across its awaits.
QCoro::Task<std::optional<double>> askInSquare(Game game, QPointer<QWidget> context)
{
    engine::Navigator* navigator = engine::Navigator::of(context.data());
    if (!navigator)
        co_return std::nullopt;
    const auto& st = myStyles().transferQuestion;
    const int screen = layout_util::screenWidth(context ? context.data() : navigator);
    // A wide screen gets a fixed width, a narrower one a share of its own: with a factor of 0.9, a
    // screen 400 wide would give 360.
    const qreal width = layout_util::isBiggerThanFive(screen) ? st.wideWidth : screen * st.narrowFactor;
    auto* dialog = new TransferAmountQuestion(game, my_style::styleSet().transferAmount);
    auto* frame = new DialogSquare(dialog, width, QMarginsF(0, 0, 0, 0));
    engine::Route::ModalOptions options;
    options.barrierDismissible = true;
    QPointer<engine::Route> route = navigator->openModal(frame, options);
    co_return co_await route->resultAs<double>();
}

class MyLayoutKit final : public kit::LayoutKit {
public:
    engine::Route* message(QWidget* context, const QString& text, kit::MessageOptions options) override
    {
        MyDialog::BunnyGirlOptions box;
        box.barrierDismissible = options.dismissible;
        box.onTap = std::move(options.onOk);
        box.title = std::move(options.title);
        return MyDialog::bunnyGirl(context, text, std::move(box));
    }

    engine::Route* waiting(QWidget* context) override { return MyDialog::loading(context); }

    engine::Route* framed(QWidget* content, QWidget* context, kit::FrameOptions options) override
    {
        return MyDialog::square(content, context, options.padding, options.width, options.dismissible);
    }

    engine::Route* sessionExpired(QWidget* context, const QString& note) override
    {
        // Held weakly because the OK tap comes later, when the navigator may be gone; the callback
        // then does nothing.
        QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
        if (!navigator)
            return nullptr;
        kit::MessageOptions options;
        options.title = i18n("sessionExpiredTitle");
        // The box must be answered: OK is what leads back to the index page.
        options.dismissible = false;
        options.onOk = [navigator] {
            if (navigator)
                route_util::kickOutToIndex(navigator);
        };
        return message(navigator, failure_text::withNote(i18n("authOutOfDate"), note), std::move(options));
    }

    QCoro::Task<std::optional<double>> askTransferAmount(Game game, QPointer<QWidget> context) override
    {
        // Deliberately not a coroutine: it only passes the inner task on, so the wait does not
        // depend on this object. Both arguments are moved into the inner coroutine's by-value
        // parameters, which live as long as it does.
        return askInSquare(std::move(game), std::move(context));
    }

    engine::Route* askToLogIn(QWidget* context) override
    {
        // The layout logs in through its own dialog, which the player opens from the home page.
        return message(context, i18n("noLoginWarning"), {});
    }

    GameCloseIcon gameCloseIcon() const override { return {QStringLiteral(":/assets/menu/homebtn.png"), false}; }
    // The home page under the game is portrait-only.
    std::optional<engine::Orientations> orientationsAfterGame() const override
    {
        return engine::Orientations{engine::DeviceOrientation::portraitUp};
    }

    const kit::StyleSet& styles() const override { return my_style::styleSet(); }

    void prepareFirstPage(const QSize& pageSize, qreal devicePixelRatio) override
    {
        MalaysiaHomePage::preparePictures(pageSize, devicePixelRatio);
    }

    QList<QFont> firstPageFonts() const override { return MalaysiaHomePage::firstFrameFonts(); }
};

// Static initialisation hands over only the factory; a kit is built when that factory is called.
const kit::LayoutKitRegistrar registrar(AppVersion::my, [] { return std::make_unique<MyLayoutKit>(); });

}  // namespace

namespace my_layout {

void setPromoScreen(const QString& path, std::function<QWidget*()> make)
{
    // The builder is kept in the closure and runs at each opening, so it should return a new
    // widget every time. An empty one would throw at the opening, not here.
    route_util::setPromoTarget(AppVersion::my, path, [make = std::move(make)](engine::Navigator* navigator) {
        MyDialog::square(make(), navigator);
    });
}

}  // namespace my_layout
