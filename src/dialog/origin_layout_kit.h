#pragma once
// The default layout's side of the screen kit: the shared screens and services reach its message
// dialog, waiting box, plain frame, session-expired dialog and amount question through
// kit::layoutKit(). The template-5 layout's kit hands over to it what the two layouts share (the
// session-expired dialog, the log-in request of a game launch, the amount question, the game
// screen's close control).
//
// A promotion's in-app path "deposit" opens the route "/deposit"; "wallet" opens the wallet page,
// which the pages hand over here. While logged out the log-in page comes first and the target
// follows a successful log-in.

#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "model/game.h"

#include <functional>
#include <memory>

class QWidget;

namespace origin_layout {

// A new kit of this layout, for a layout that shows some of its dialogs.
std::unique_ptr<kit::LayoutKit> makeKit();

// Pushes `content` as a dialog of the layout (over the darker barrier) on the navigator of
// `context`; with `dismissible` false neither a tap beside it nor a back request closes it.
// A sheet places itself (Placement::Manual). Without a navigator the content is deleted and
// nothing is opened.
engine::Route* openDialog(QWidget* content, QWidget* context, bool dismissible,
                          engine::Route::Placement placement = engine::Route::Placement::Centered);

// Pushes `sheet` along the bottom edge of the window of `context`, as wide as the window and
// `height(window size)` high, placed again whenever the window changes size; a tap above it or
// a back request closes it.
engine::Route* openSheet(QWidget* sheet, QWidget* context, std::function<int(QSize window)> height);

// The amount question of a game launch as a plain dialog of the layout; a tap beside it closes it
// without a result (flows/transfer_amount_question.h).
engine::Route* openTransferAmount(QWidget* context, const Game& game);

// Registers the page that a promotion's in-app path pushes.
void setPromoPage(const QString& path, std::function<QWidget*()> make);

}  // namespace origin_layout
