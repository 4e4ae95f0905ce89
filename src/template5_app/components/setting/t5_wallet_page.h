#pragma once
// The template-5 wallet page: the default wallet (main and provider wallets, the collect button)
// on the theme's primary colour under the template-5 app bar, with a deposit button alone that
// opens the template-5 deposit page. Pushed by the template-5 drawer, bottom bar and game point
// centre.

#include "pages/wallet_page.h"

class T5WalletPage : public WalletPage {
    Q_OBJECT
public:
    explicit T5WalletPage(QWidget* parent = nullptr);
};
