#pragma once
// The template-5 withdrawal page: the default withdrawal page (the add-bank card, the bound
// cards, amount and PIN, one withdrawal at a time) on the theme's primary colour under the
// template-5 app bar, with a plain white balance card without the turnover, and an amount label
// without a USDT card's least amount. A player the site has not bound yet goes to the default
// account binding page, as on the default page.

#include "pages/game_point_center/withdraw_points_page.h"

class T5WithdrawPointsPage : public WithdrawPointsPage {
    Q_OBJECT
public:
    explicit T5WithdrawPointsPage(QWidget* parent = nullptr);
};
