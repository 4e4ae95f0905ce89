// The game screen that a launch opens in every layout (LayoutSeam::openGame): the default
// layout's game page, or its hint for a provider offered outside the client.
#include "dialog/forward_hint_dialog.h"
#include "engine/localization.h"
#include "model/game.h"
#include "pages/game_page.h"
#include "util/api_result.h"
#include "util/layout_seam.h"
#include "util/type_util.h"

namespace {

void openGameScreen(QWidget* context, const Game& game, const ApiResult& result)
{
    if (type_util::isOutsideProvider(game.maker)) {
        if (const std::optional<QString> url = result.gameUrl()) {
            ForwardHintDialog::show(context, type_util::getReloadHintText(game.maker), i18n("b2bHintTitle"), *url);
            // Over the hint, so that the player reads it first.
            if (result.message)
                layout_seam::current().message(context, *result.message);
            return;
        }
    }
    // The game screen shows a failed transfer's text itself.
    GamePage::open(context, game, result);
}

const layout_seam::GameScreenRegistrar registrar(&openGameScreen);

}  // namespace
