#pragma once
// The template-5 deposit page: the default deposit page (payment types, the two forms, one
// deposit at a time, the payment page opened outside or the order shown) on the theme's primary
// colour under the template-5 app bar, without the framed panel, with the balance panel on top
// and the payment types as pills. It does not send a player who is not logged in to the log-in
// page: the template-5 routes show the home page's log-in form in its place.

#include "pages/game_point_center/deposit_point_page.h"

class T5DepositPointPage : public DepositPointPage {
    Q_OBJECT
public:
    explicit T5DepositPointPage(QWidget* parent = nullptr);
};
