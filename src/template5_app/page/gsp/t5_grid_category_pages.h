#pragma once
// The slot, lottery, board ("rngtable"), arcade and fish halls of the template-5 lobby: the
// default grid pages in one form at every width: the template-5 slider edge to edge, the
// template-5 hall grid (at least half the screen high), then the footer 12 below. Each page asks
// the site for the slides and then for the announcements when it opens, as the site expects;
// neither answer is shown (the slider asks for its own slides).

#include "pages/gsp/grid_category_pages.h"

#include <QCoroTask>

class T5GridCategoryPage : public GridCategoryPage {
    Q_OBJECT
public:
    T5GridCategoryPage(QString icon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

signals:
    // Both requests of the opening have been answered (or failed).
    void opened();

private:
    QCoro::Task<void> open();
};

class T5SlotGamePage : public T5GridCategoryPage {
    Q_OBJECT
public:
    T5SlotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class T5LotteryGamePage : public T5GridCategoryPage {
    Q_OBJECT
public:
    T5LotteryGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class T5BoardGamePage : public T5GridCategoryPage {
    Q_OBJECT
public:
    T5BoardGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

// The arcade hall's grid takes the slot picture for its all-platforms tab.
class T5ArcadeGamePage : public T5GridCategoryPage {
    Q_OBJECT
public:
    T5ArcadeGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class T5FishGamePage : public T5GridCategoryPage {
    Q_OBJECT
public:
    T5FishGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};
