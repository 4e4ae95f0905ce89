#pragma once
// The recent hall of the template-5 lobby: the default recent page (the games played lately,
// read again whenever the session changes), the view at most 70 % of a wide screen. Logged out,
// its log-in button (130 × 40, the template-5 theme's log-in colours) opens the home page's
// log-in form (T5HomeParts::logIn) over the lobby; the lobby stays underneath.

#include "pages/gsp/recent_game_page.h"

class T5RecentGamePage : public RecentGamePage {
    Q_OBJECT
public:
    explicit T5RecentGamePage(qint64 hallId, QWidget* parent = nullptr);

    static Look look();
};
