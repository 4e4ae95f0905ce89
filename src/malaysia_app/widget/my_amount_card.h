#pragma once
// The wallet card at the right of the Malaysia app bar while a player is logged in: the live
// main-wallet balance, and a coin whose tap pulls every provider wallet back into the main one.
// The card starts the push channel for the session and answers the server's order to end the
// session; its handler lives exactly as long as the card (a card that has gone never runs it).
//
// Partners: AuthManager (balance), the kit's wallet-card pieces (the channel and its kick
// handler, the collect with its failures shown in the layout's boxes).

#include <QWidget>

class QLabel;
class QScrollArea;
class QVariantAnimation;
namespace kit {
class WalletCollect;
}

class MyAmountCard : public QWidget {
    Q_OBJECT
public:
    explicit MyAmountCard(QWidget* parent = nullptr);
    ~MyAmountCard() override;

    // The collect: what a tap on the coin does. Ignored while one runs.
    void recycleTapped();
    bool busy() const;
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
    QRectF barRect() const;

    QScrollArea* scroller_;
    QLabel* amount_;
    Coin* coin_;
    kit::WalletCollect* collector_;
};
