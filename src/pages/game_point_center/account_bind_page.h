#pragma once
// The account binding page of the default point centre (kit::ProfileView, which holds what it
// does): the member account (with a copy button), the password change, the site currency, and the
// profile the site binds to the account, under gold section titles. The password button opens the
// password sheet. A save the site accepted closes the page and says so.
//
// The look of the page and whether it has an e-mail field are the layout's: the template-5 page
// has none, and its save sends back the e-mail the site holds, as the Facebook contact always is.
//
// Partners: kit::ProfileView, kit::PageScaffold, GamePointTextFeild, GamePointButton,
// GamePointText, origin_dialog::ChangePwdDialog.

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "flows/money/profile_view.h"
#include "kit/style.h"

namespace kit {
class PageScaffold;
}

class AccountBindPage : public kit::ProfileView {
    Q_OBJECT
public:
    struct Look {
        kit::PageStyle page;
        bool emailField = true;

        // The default layout's.
        static Look origin();
    };

    explicit AccountBindPage(QWidget* parent = nullptr) : AccountBindPage(Look::origin(), parent) {}
    explicit AccountBindPage(const Look& look, QWidget* parent = nullptr);
    ~AccountBindPage() override;

    // The actions of the page's own controls.
    void openChangePwd() override;
    void copy() override;

    // nullptr for a field the page does not show.
    GamePointTextFeild* field(Field field) const { return static_cast<GamePointTextFeild*>(fieldInput(field)); }
    GamePointTextFeild* pinField() const { return static_cast<GamePointTextFeild*>(pinInput()); }
    GamePointButton* saveButton() const { return static_cast<GamePointButton*>(saveControl()); }
    GamePointButton* passwordButton() const { return static_cast<GamePointButton*>(passwordControl()); }
    GamePointButton* copyButton() const { return static_cast<GamePointButton*>(copyControl()); }
    kit::PageScaffold* scaffold() const { return page_; }

protected:
    void saved(kit::money_requests::Sent sent, engine::Navigator* navigator) override;

private:
    kit::PageScaffold* page_;
};
