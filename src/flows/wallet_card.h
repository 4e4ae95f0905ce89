#pragma once
// What the wallet cards of every layout share: the push channel of the session and the
// collection of every provider wallet back into the main one.
//
// A wallet card owns the channel's kick handler while it lives: when the server ends the session
// (a "kickSession" event, or the channel refused as unauthorised) the channel closes and the
// session ends as it does for any screen (log-out, then the layout's session-expired box, which
// only its OK closes). A card that has gone never runs it; the next card to start replaces it, and
// when the card holding it goes, the latest card still alive takes it back.
//
// A collection runs one at a time: a tap while one runs sends nothing. Its answer is not needed
// (the new balance arrives on the channel). An expired session (401) ends the session; another
// failure is shown or kept quiet as the layout's card says.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kit {

// Installs `card`'s kick handler and connects the channel (nothing when it is connected already).
void takeSessionChannel(QWidget* card);

class WalletCollect : public QObject {
    Q_OBJECT
public:
    struct Options {
        // A failure other than an expired session is shown in the layout's message box.
        bool showFailures = true;
        // Once the collection has ended, a channel that is not connected is connected again.
        bool reconnectAfter = false;
    };

    // The card shows what the collection says; the collector is its child.
    WalletCollect(QWidget* card, Options options);

    bool busy() const { return busy_; }
    // Starts a collection, unless one runs. True when a request went out.
    bool collect();

signals:
    void busyChanged(bool busy);

private:
    QCoro::Task<void> run();
    void setBusy(bool busy);

    QPointer<QWidget> card_;
    Options options_;
    bool busy_ = false;
};

}  // namespace kit
