#pragma once
// The template-5 game point centre: the default centre in the template-5 look (white panel and
// cards with black titles on the theme's primary colour, the template-5 app bar), its cards
// opening the template-5 money and record pages. Pushed by the template-5 settings drawer and
// bottom bar.

#include "pages/game_point_center/game_center_point_page.h"

class T5GameCeterPointPage : public GameCeterPointPage {
    Q_OBJECT
public:
    explicit T5GameCeterPointPage(QWidget* parent = nullptr);
};
