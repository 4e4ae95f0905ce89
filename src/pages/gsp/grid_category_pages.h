#pragma once
// The category pages of the default lobby whose halls are shown as a game grid: slot, lottery,
// board ("rngtable"), arcade and fish. Each sits in the category frame with the hall's grid: in
// the mobile form the narrow grid (at least half the screen high) between the slider and the
// footer; in the web form the wide grid alone, once it is plugged in (until then the mobile form
// at every width). They differ only in the picture of the grid's all-platforms tab.
//
// The template-5 pages are these given their own grid and frame parts, in one form at every width.

#include "model/site_content.h"
#include "pages/gsp/category_page_frame.h"

#include <QList>
#include <QWidget>
#include <functional>

class ExpandableGridView;

class GridCategoryPage : public QWidget {
    Q_OBJECT
public:
    // The wide grid, for the web form: made with the all-platforms picture and the hall.
    using WideGrid = std::function<QWidget*(const QString& allTabIcon, qint64 hallId)>;
    static void setWideGrid(WideGrid make);
    // The all-platforms picture of a hall: "assets/toptabs/icon_<code>_selected.png".
    static QString tabIcon(const char* code);

    GridCategoryPage(QString allTabIcon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

    const QString& allTabIcon() const { return allTabIcon_; }
    CategoryPageFrame* frame() const { return frame_; }
    // The narrow grid, while the mobile form shows.
    ExpandableGridView* grid() const;

protected:
    // The grid of another layout, in its frame parts, one form at every width.
    using NarrowGrid = std::function<ExpandableGridView*(const QString& allTabIcon, qint64 hallId)>;
    GridCategoryPage(QString allTabIcon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent,
                     CategoryPageFrame::Parts parts, NarrowGrid grid);

    void resizeEvent(QResizeEvent* event) override;

private:
    void fill(qint64 hallId, WideGrid wide, NarrowGrid narrow);

    QString allTabIcon_;
    CategoryPageFrame* frame_;
};

class SlotGamePage : public GridCategoryPage {
    Q_OBJECT
public:
    SlotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class LotteryGamePage : public GridCategoryPage {
    Q_OBJECT
public:
    LotteryGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class BoardGamePage : public GridCategoryPage {
    Q_OBJECT
public:
    BoardGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

// The arcade hall's grid takes the slot picture for its all-platforms tab.
class ArcadeGamePage : public GridCategoryPage {
    Q_OBJECT
public:
    ArcadeGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class FishGamePage : public GridCategoryPage {
    Q_OBJECT
public:
    FishGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};
