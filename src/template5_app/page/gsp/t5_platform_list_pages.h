#pragma once
// The live, sport and cockfight halls of the template-5 lobby: the default platform pages (a
// card per platform launching its first game) under the template-5 slider, edge to edge. The
// sport and cockfight pages keep the default's two forms: narrow, the box of cards without its
// ground; wide, the grid of cards in a centred box of 70 % of the screen's width. The live page
// shows the grid at every width, at most 70 % of a wide screen.

#include "pages/gsp/platform_list_pages.h"

class T5LiveGamePage : public PlatformListPage {
    Q_OBJECT
public:
    T5LiveGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class T5SportGamePage : public PlatformListPage {
    Q_OBJECT
public:
    T5SportGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class T5CockFightPage : public PlatformListPage {
    Q_OBJECT
public:
    T5CockFightPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};
