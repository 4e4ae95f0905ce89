#pragma once
// Where the outcome of a request that may outlive the screen that sent it is told: a money order,
// a claim, the game credit going back. The player must learn whether money moved, so the outcome
// is told over the screen while it exists, else over the navigator that held the screen (closing
// a tab or a dialog does not undo an order on its way), else nowhere: a navigator torn down (the
// window closing, the app shutting down) takes the telling with it, and nothing is opened on a
// navigator made since.
//
//     const kit::OutcomePlace place(this);          // before the request goes out
//     ... co_await the request ...
//     if (QWidget* where = place.context())
//         kit::handleFailure(where, error);
//
// Partners: engine::Navigator (Navigator::of finds the screen's), the layout kit's boxes, which
// are opened over the context given.

#include <QPointer>
#include <QWidget>

namespace engine {
class Navigator;
}

namespace kit {

class OutcomePlace {
public:
    OutcomePlace() = default;
    // `screen`'s navigator is the one that holds it now (the application's when none does).
    explicit OutcomePlace(QWidget* screen);

    // The screen while it exists, else its navigator while that exists, else nullptr.
    QWidget* context() const;
    bool screenLives() const { return !screen_.isNull(); }

private:
    QPointer<QWidget> screen_;
    QPointer<engine::Navigator> navigator_;
};

}  // namespace kit
