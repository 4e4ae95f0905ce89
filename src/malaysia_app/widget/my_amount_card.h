#pragma once
// The wallet card at the right of the Malaysia app bar while a player is logged in: the live
// main-wallet balance, and a coin whose tap pulls every provider wallet back into the main one.
// The card starts the push channel for the session and answers the server's order to end the
// session; its handler lives exactly as long as the card (a card that has gone never runs it).
//
// Partners: AuthManager (balance, log-out), SocketIOConnect (connect, kick callback),
// HttpConnect::walletCollect, route_util::kickOutToIndex, MyDialog::bunnyGirl.

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVariantAnimation;

class MyAmountCard : public QWidget {
    Q_OBJECT
public:
    explicit MyAmountCard(QWidget* parent = nullptr);
    ~MyAmountCard() override;

    // The collect: what a tap on the coin does. Ignored while one runs.
    void recycleTapped();
    bool busy() const { return busy_; }
    QString balanceText() const;
    QWidget* coin() const;

    QSize sizeHint() const override;

signals:
    void busyChanged(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Coin;
    void showBalance(std::optional<double> balance);
    void setBusy(bool busy);
    QCoro::Task<void> collect();
    QRectF barRect() const;

    QScrollArea* scroller_;
    QLabel* amount_;
    Coin* coin_;
    bool busy_ = false;
};
