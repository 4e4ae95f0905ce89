#pragma once
// The hot hall of the default lobby: the hall's slider, the leader board and the site's hot-game
// sections, each a HotGameTab (its place on the page picks its picture: 0 to 6, 6 from then on),
// then the footer. Narrow, they stand one under another; wide, the slider (running upwards,
// the centre slide enlarged) and the board share a band above the sections. Until the sections
// arrive the page shows nothing at all (no floats either); a failure leaves it so; an answer
// after the page has gone is dropped.
//
// The template-5 page is this one with its own content in one form at every width (oneForm).

#include "model/hot_game.h"
#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

class CategoryPageFrame;
class HotGameTab;
class RankList;

class HotGamePage : public QWidget {
    Q_OBJECT
public:
    HotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

    // The picture index of the section at a place.
    static int bgIndexAt(int place);
    // The wide form's band: the larger of 300 and a quarter of the screen's width.
    static int bandHeight(int screenWidth);

    const std::optional<HotGameSummary>& summary() const { return summary_; }
    // None until the sections have arrived.
    CategoryPageFrame* frame() const { return frame_; }
    QList<HotGameTab*> tabs() const { return tabs_; }
    RankList* rankList() const { return rankList_; }

signals:
    void summaryLoaded();

protected:
    // The content inside the frame: wide or narrow, or the one form.
    virtual QWidget* build(bool wide);
    // One form at every width, which carries its slider and footer itself.
    virtual bool oneForm() const { return false; }
    qint64 hallId() const { return hallId_; }
    // The sections, one tab each (made by `make` for its content and place), in a column with
    // these margins; a tab narrower than the column stands in its middle when `centred`.
    using TabMaker = std::function<HotGameTab*(const HotGameTabContent& content, int place)>;
    QWidget* sections(const TabMaker& make, QMargins margins, bool centred = false);

private:
    QCoro::Task<void> load();

    qint64 hallId_;
    QList<SiteFloat> siteFloats_;
    std::optional<HotGameSummary> summary_;
    CategoryPageFrame* frame_ = nullptr;
    QList<HotGameTab*> tabs_;
    RankList* rankList_ = nullptr;
};
