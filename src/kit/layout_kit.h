#pragma once
// The layout's side of the screen kit: what the core asks of the layout (util/layout_seam.h: the
// message, waiting and session-expired boxes, the amount question, the log-in request, the game
// screen) and what the kit's views ask of it besides: its dialog frame, its styles, the window
// colour and the first page's fonts. Each layout registers one LayoutKit, the way it registers
// its branch of the route table; the shared screens ask kit::layoutKit() and never test the
// build's layout themselves.
//
// Every method that opens something pushes one modal route on the navigator holding `context`
// and answers its handle at once (keep it in a QPointer: the handle dies with its route).

#include "engine/system_chrome.h"
#include "kit/style.h"
#include "model/game.h"
#include "util/constants.h"
#include "util/layout_seam.h"

#include <QCoroTask>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QSize>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
namespace engine {
class Route;
}

namespace kit {

using MessageOptions = LayoutSeam::MessageOptions;

struct FrameOptions {
    std::optional<QMarginsF> padding;
    std::optional<qreal> width;
    bool dismissible = true;
};

class LayoutKit : public LayoutSeam {
public:
    // `content` in the layout's dialog frame.
    virtual engine::Route* framed(QWidget* content, QWidget* context, FrameOptions options = {}) = 0;

    // The close control of the game screen: its picture, and whether it is drawn in the screen's
    // foreground colour instead of its own.
    struct GameCloseIcon {
        QString path;
        bool tinted = false;
    };
    virtual GameCloseIcon gameCloseIcon() const = 0;
    // The orientations the game screen asks for when it closes (it allows the start-up ones while
    // it is open); none keeps those. A layout whose pages are portrait-only asks for that back.
    virtual std::optional<engine::Orientations> orientationsAfterGame() const { return std::nullopt; }

    virtual const StyleSet& styles() const = 0;

    // The colour of the window behind every page (and its highlight): the brand's background
    // unless the layout themes it otherwise.
    virtual QColor windowColor() const;

    // Start-up calls this while the site information is on its way, with the size the first page
    // will have: the layout starts the work its first frame would otherwise wait for (decoding
    // its pictures at the size they are drawn, off the GUI thread).
    virtual void prepareFirstPage(const QSize& pageSize, qreal devicePixelRatio)
    {
        Q_UNUSED(pageSize);
        Q_UNUSED(devicePixelRatio);
    }

    // The fonts the first page draws its texts with. Start-up sets them up on the GUI thread while
    // the site information is on its way; each takes some tenths of a millisecond of font
    // configuration, which the first frame would otherwise spend after the answer, and one set up
    // that the page does not use is that much lost. By default the body text, plain and bold.
    virtual QList<QFont> firstPageFonts() const;
};

// Registers the kit of a layout when the library loads (as the layout's seam too):
// `static kit::LayoutKitRegistrar r(AppVersion::my, [] { return std::make_unique<MyLayoutKit>(); });`
using LayoutKitFactory = std::function<std::unique_ptr<LayoutKit>()>;
void setLayoutKit(AppVersion layout, LayoutKitFactory factory);
struct LayoutKitRegistrar {
    LayoutKitRegistrar(AppVersion layout, LayoutKitFactory factory) { setLayoutKit(layout, std::move(factory)); }
};

// The kit of the layout the build configuration selects (layout_seam::current(): made at first
// use; the layout of a process does not change). Tests that switch the configuration call
// resetLayoutKitForTesting() after.
LayoutKit& layoutKit();
// Whether a layout has registered a kit.
bool hasLayoutKit(AppVersion layout);
void resetLayoutKitForTesting();

// Closes the waiting box of the given handle if it is still open and clears the handle.
void closeWaiting(QPointer<engine::Route>& box);

}  // namespace kit
