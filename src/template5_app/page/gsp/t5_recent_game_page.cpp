#include "template5_app/page/gsp/t5_recent_game_page.h"

#include "component/border_button.h"
#include "engine/localization.h"
#include "template5_app/components/t5_button.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>

RecentGamePage::Look T5RecentGamePage::look()
{
    Look look;
    look.wideShare = t5Styles().categoryPage.recentWideShare;
    look.loginButton = [](const std::function<void()>& onTap, QWidget* parent) -> QAbstractButton* {
        const T5ThemeManager& theme = T5ThemeManager::instance();
        const auto& st = t5Styles().recentGames;
        return new BorderButton(i18n("loginBtnTitle"), onTap,
                                {.filled = true,
                                 .borderColor = theme.loginBorderColor(),
                                 .textColor = theme.loginTextColor(),
                                 .gradient = T5Button::spanningGradient(theme.loginBtnLg()),
                                 .fontSize = st.loginTextSize,
                                 .width = qreal(st.loginWidth),
                                 .height = qreal(st.loginHeight),
                                 .radius = st.loginRadius},
                                parent);
    };
    // The home page's own log-in form, over the lobby, which stays underneath: the "/login"
    // route would build a second home page (its bars, marquee and halls asked for again) just
    // to show the form.
    look.logIn = [](QWidget* page) {
        if (const auto& logIn = T5HomePage::parts().logIn)
            logIn(page);
    };
    return look;
}

T5RecentGamePage::T5RecentGamePage(qint64 hallId, QWidget* parent) : RecentGamePage(look(), hallId, parent) {}
