// The template-5 layout's side of the screen kit: the shared flows show their messages, waits and
// frames through the template-5 dialogs. What the two layouts share (the session-expired dialog,
// the log-in request of a game launch, the amount question before a game, the game screen's close
// control) comes from the default layout's kit; the styles are the template-5 style set, the
// default layout's with the template-5 pickers.

#include "dialog/origin_layout_kit.h"
#include "kit/layout_kit.h"
#include "kit/style.h"
#include "template5_app/t5_dialog/t5_box.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QVBoxLayout>

namespace {

class T5LayoutKit final : public kit::LayoutKit {
public:
    T5LayoutKit() : shared_(origin_layout::makeKit()), styles_(t5Styles()) {}

    engine::Route* message(QWidget* context, const QString& text, kit::MessageOptions options) override
    {
        return T5Dialog::msg(context, text, options.title.value_or(QString()),
                             {.dismissible = options.dismissible, .onOk = std::move(options.onOk)});
    }

    engine::Route* waiting(QWidget* context) override { return T5Dialog::loading(context); }

    engine::Route* framed(QWidget* content, QWidget* context, kit::FrameOptions options) override
    {
        auto* box = new T5Box;
        auto* column = new QVBoxLayout(box);
        const qreal framePadding = t5Styles().dialogs.framePadding;
        const QMarginsF padding = options.padding.value_or(QMarginsF(framePadding, framePadding, framePadding, framePadding));
        column->setContentsMargins(padding.toMargins());
        column->addWidget(content);
        if (options.width)
            box->setFixedWidth(int(*options.width));
        return T5Dialog::open(box, context, options.dismissible, T5Dialog::centred(box));
    }

    engine::Route* sessionExpired(QWidget* context, const QString& note) override
    {
        return shared_->sessionExpired(context, note);
    }

    QCoro::Task<std::optional<double>> askTransferAmount(Game game, QPointer<QWidget> context) override
    {
        return shared_->askTransferAmount(std::move(game), std::move(context));
    }

    // A game tapped while logged out asks in the default message box, then opens "/login" (which
    // this layout's route table makes the home page with its log-in form).
    engine::Route* askToLogIn(QWidget* context) override { return shared_->askToLogIn(context); }

    GameCloseIcon gameCloseIcon() const override { return shared_->gameCloseIcon(); }

    const kit::StyleSet& styles() const override { return styles_; }

    QColor windowColor() const override { return T5ThemeManager::instance().primaryColor(); }

private:
    std::unique_ptr<kit::LayoutKit> shared_;
    const kit::StyleSet& styles_;
};

const kit::LayoutKitRegistrar registrar(AppVersion::t5, [] { return std::make_unique<T5LayoutKit>(); });

}  // namespace
