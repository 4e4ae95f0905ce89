#pragma once
// One hot-games section on the template-5 hot game page: the default section without its
// picture panel, as high as what it holds: the icon and title at its start, then its games as
// the site says (a line of tiles with a forward button beside it, a two-row grid 310 high, or
// jackpot groups each a figure over a line). From a 700-wide screen up it is 70 % of the
// screen's width. Games launch as from the default section (always the mobile address).

#include "component/hot_game_tab.h"

class T5HotGameTab : public HotGameTab {
    Q_OBJECT
public:
    explicit T5HotGameTab(HotGameTabContent content, QWidget* parent = nullptr);

    static Look look();
};
