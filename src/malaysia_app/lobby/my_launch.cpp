/*
 * Opens games that run outside the app and, for those shown in the dialog, leaves the game again
 * when that dialog is closed. A tile's answer leads to a dialog with download and play buttons, to
 * a hint box whose tap opens the address, or to nothing here. The dialog stays up while its
 * buttons are used. Closing it shows a waiting box, waits for the game to be left, and only then
 * takes the route away and reports an error.
 */
#include "malaysia_app/lobby/my_launch.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/activity_box.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/open_outside.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/my_dialog.h"
#include "services/game_manager.h"
#include "util/type_util.h"
#include "util/url_policy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace my_launch {

namespace {

}  // namespace

bool openAddress(QWidget* context, const QString& address, url_policy::Schemes schemes)
{
    return kit::openOutside(context, address, schemes, {.title = i18n("b2bHintTitle")});
}

kit::LaunchPolicy policy(Control control)
{
    kit::LaunchPolicy p;
    // A tile examines the answer itself, a list brings a waiting box, and a slider keeps the
    // default policy.
    switch (control) {
    case Control::tile:
        p.openAnswer = &openTileAnswer;
        break;
    case Control::list:
        p.waitingBox = [](QWidget* context) -> engine::Route* { return kit::ActivityBox::show(context); };
        break;
    case Control::slider:
        break;
    }
    return p;
}

// Returns true when the answer was dealt with here and false when nothing was opened. The
// new-window test comes first, so a game that meets both conditions gets the dialog and not the
// hint box.
bool openTileAnswer(QWidget* control, const Game& game, const ApiResult& result)
{
    if (type_util::gmInfoNewWindow(game)) {
        DownloadOrPlay::open(control, game, result);
        return true;
    }
    if (type_util::isOutsideProvider(game.maker)) {
        openHintBox(control, game, result);
        return true;
    }
    return false;
}

engine::Route* openHintBox(QWidget* control, const Game& game, const ApiResult& result)
{
    // The tap comes after this function has returned, so the callback holds the result by value
    // and the control through a QPointer.
    QPointer<QWidget> context = control;
    return MyDialog::bunnyGirl(control, type_util::getReloadHintText(game.maker),
                               {.barrierDismissible = true,
                                .onTap =
                                    [context, result] {
                                        if (context)
                                            openOutside(context, result);
                                    },
                                .title = i18n("b2bHintTitle")});
}

void openOutside(QWidget* context, const ApiResult& result)
{
    const QString gameUrl = result.response ? result.response->gameUrl.value_or(QString()) : QString();
    if (gameUrl.startsWith(QLatin1String("http"))) {
        openAddress(context, gameUrl, url_policy::Schemes::WebOnly);
        return;
    }
    if (gameUrl.isEmpty())
        return;
    // The provider's own application, when the device has one for the address.
    if (url_policy::open(gameUrl, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps))
        return;
    // The response needs no null check here, since a non-empty gameUrl can only have come from
    // one.
    const QString download = result.response->downloadUrl.value_or(QString());
    openAddress(context, download, url_policy::Schemes::WebOnly);
}

}  // namespace my_launch

// ---------------------------------------------------------------------------------------------

DownloadOrPlay::DownloadOrPlay(Game game, ApiResult result, QWidget* parent)
    : QWidget(parent), game_(std::move(game)), result_(std::move(result))
{
    const auto& lc = myStyles().lobby.launch;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* picture = new engine::NetworkImage(QUrl(game_.imgUrl()), BoxFit::none, this);
    picture->setErrorState(engine::NetworkImage::ErrorState::fallbackPicture(QStringLiteral("assets/images/lost_new_game.png")));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(lc.pictureGap);

    auto* hint = new QLabel(type_util::getReloadHintText(game_.maker), this);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    kit::applyText(hint, {.fontSize = lc.hintSize, .color = lc.hint});
    column->addWidget(hint);
    column->addSpacing(lc.buttonsGap);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    download_ = new kit::GradientButton(QStringLiteral("DOWNLOAD"), [this] { tapDownload(); }, lc.buttonHeight,
                                 lc.buttonWidth, lc.buttonTextSize, QFont::Normal, 0, CustomButtonType::green, this);
    play_ = new kit::GradientButton(QStringLiteral("PLAY GAME"), [this] { tapPlay(); }, lc.buttonHeight, lc.buttonWidth,
                             lc.buttonTextSize, QFont::Normal, 0, CustomButtonType::red, this);
    row->addWidget(download_);
    row->addSpacing(lc.buttonsGap);
    row->addWidget(play_);
    // The two stretches share what is left beside this gap, so it moves the buttons left of centre
    // by half its size: a gap of 10 moves them by 5.
    row->addSpacing(lc.trailingGap);
    row->addStretch(1);
    column->addLayout(row);
}

engine::Route* DownloadOrPlay::open(QWidget* context, const Game& game, const ApiResult& result)
{
    const auto& lc = myStyles().lobby.launch;
    auto* content = new DownloadOrPlay(game, result);
    // This calls DownloadOrPlay::close(), which hides QWidget's own close() and leaves the game
    // before the route goes.
    auto* frame = new DialogSquare(content, lc.dialogWidth, std::nullopt, [content] { content->close(); });
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator) {
        delete frame;
        return nullptr;
    }
    engine::Route::ModalOptions options;
    // With both ways of dismissal off, a tap outside or a step back cannot skip the leaving of the
    // game.
    options.barrierDismissible = false;
    options.backDismissible = false;
    return navigator->openModal(frame, options);
}

void DownloadOrPlay::tapDownload()
{
    // Without a response, or without an address in it, the tap does nothing.
    if (const std::optional<QString> download = result_.response ? result_.response->downloadUrl : std::nullopt)
        my_launch::openAddress(this, *download, url_policy::Schemes::WebAndApps);
}

void DownloadOrPlay::tapPlay()
{
    if (const std::optional<QString> game = result_.response ? result_.response->gameUrl : std::nullopt)
        my_launch::openAddress(this, *game, url_policy::Schemes::WebAndApps);
}

void DownloadOrPlay::close()
{
    // The waiting box covers the dialog while the credit comes back: one close, one transfer.
    if (leaving_)
        return;
    leaving_ = true;
    kit::detach(leave(), "leaving a game opened outside");
}

QCoro::Task<void> DownloadOrPlay::leave()
{
    QPointer<engine::Route> waiting = MyDialog::loading(this);
    const auto answer = co_await kit::guarded(this, GameManager::instance().leaveGame(game_));
    // This comes before the dropped test, so the waiting box goes even if the dialog was destroyed
    // during the wait. After a drop no member may be touched.
    MyDialog::closeLoading(waiting);
    if (answer.dropped)
        co_return;
    // Looked up while the dialog is still in its route. The error is shown on the navigator
    // because the dialog has been closed by then.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    my_dialog::closeRouteOf(this);
    emit closed();
    // The credit that did not come back is still in the provider's wallet: the player is told.
    if (answer.error && navigator)
        kit::handleFailure(navigator, answer.error);
}
