#pragma once
// The template-5 account binding page: the default binding page (the account, the password
// change, the profile bound once, the further contacts, one save at a time) on the theme's
// primary colour under the template-5 app bar, without an e-mail field. The e-mail the site holds
// goes back with every save as it was loaded.

#include "pages/game_point_center/account_bind_page.h"

class T5AccountBindPage : public AccountBindPage {
    Q_OBJECT
public:
    explicit T5AccountBindPage(QWidget* parent = nullptr);
};
