#pragma once
// The wallet card of the template-5 home bar: the default wallet card (greeting, balance pushed by
// the server, "Tap to Reconnect", the refresh that collects every provider wallet, the reaction to
// a forced log-out) without the gift and the deposit shortcut, in the default theme's colours.

#include "component/amount_card.h"

class T5AmountCard : public AmountCard {
    Q_OBJECT
public:
    explicit T5AmountCard(QWidget* parent = nullptr);
};
