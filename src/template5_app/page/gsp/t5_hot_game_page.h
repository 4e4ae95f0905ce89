#pragma once
// The hot hall of the template-5 lobby: the default hot page (the site's sections once they
// arrive, nothing before; the floats and the back-to-top button) in one column at every width:
// the template-5 slider edge to edge, the sections as template-5 tabs (6 in from the sides, 12
// below the slider, centred), 20 free, then the footer. No leader board.

#include "pages/gsp/hot_game_page.h"

class T5HotGamePage : public HotGamePage {
    Q_OBJECT
public:
    T5HotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

protected:
    QWidget* build(bool wide) override;
    bool oneForm() const override { return true; }
};
