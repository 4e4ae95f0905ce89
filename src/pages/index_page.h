#pragma once
// The default layout's lobby: a strip of hall tabs over the hall's category page. It asks for the
// site's halls, then (the hall game list asked for too, its answer unused and a failure of it
// ignored) for the site floats, and makes one tab and one page for each hall the layout knows,
// in the site's order; the other halls are left out. Halls that could not be asked for (the site
// away) leave the failure with its retry in the pages' place, and are asked for again when the
// lobby is shown again or the push channel connects again (kit::PartLoad): a home page opened
// while the site was away is never left empty. Every page but the recent games'
// gets the one list of site floats. A hall's page is made when its tab is first chosen; only the
// chosen page shows, and the others keep their state.
//
// The grid halls get the grid page of their row of the grid halls' table (gridHallOf). The halls
// of the lists (live, sport, cockfight), the hot games and the recent games have pages of their
// own, made by the rows of the layout's hall table (origin_pages::hallRows); a hall with neither
// shows an empty category frame.
//
// The template-5 lobby is this one given another Look: its own hall table (its category pages),
// its own tabs (showTabs) in place of the strip, and no ground of its own behind the pages.
//
// Also here: the four small pages that fill the shell's other tabs.

#include "model/game_catagory.h"
#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <utility>
#include <optional>

class QLabel;
class TopTabsItem;
namespace kit {
class PartLoad;
}

class IndexPage : public QWidget {
    Q_OBJECT
public:
    // A hall's page: made with the hall's id and the site floats.
    using PageMaker = std::function<QWidget*(qint64 hallId, const QList<SiteFloat>& siteFloats)>;
    struct Hall {
        QString code;
        QColor color;
        PageMaker page;  // none: an empty category frame
    };
    // The layout's halls by id; none for a hall it does not show.
    static std::optional<Hall> hallOf(qint64 hallId);

    explicit IndexPage(int initialTab = 0, QWidget* parent = nullptr);
    ~IndexPage() override;

    int selectedTab() const { return selected_; }
    const QList<TopGameCatagory>& categories() const { return categories_; }
    // One entry per tab, in the tabs' order: the hall's page, or null while its tab has never
    // been chosen.
    const QList<QWidget*>& pages() const { return pages_; }
    const QList<GameHall>& halls() const { return halls_; }
    const QList<SiteFloat>& siteFloats() const { return siteFloats_; }
    QList<TopTabsItem*> tabs() const { return tabs_; }
    QWidget* tabStrip() const { return strip_; }
    bool started() const { return started_; }
    // The halls' load, and its failure in the pages' place.
    kit::PartLoad* hallsLoad() const { return hallsLoad_; }

    // A tap on tab `position`.
    void selectTab(int position);
    // Builds it again with what it holds (the shell does so after a log-in): tabs, pages and the
    // chosen tab stay.
    void rebuild();

signals:
    // The start sequence has ended (with or without halls), also each time it is asked again.
    void loaded();

protected:
    struct Look {
        // The layout's halls by id (none: hallOf).
        std::function<std::optional<Hall>(qint64 hallId)> hallOf;
        // The theme's strip of tabs, 40 high; without it the tabs are the layout's own (showTabs),
        // in the holder as high as they need.
        bool strip = true;
        // The theme's ground behind the pages (the plain ground while there is none, always).
        bool ground = true;
    };
    IndexPage(Look look, int initialTab, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    // Shows a tab per category, the selected one marked.
    virtual void showTabs();
    QWidget* tabHolder() const { return strip_; }

private:
    QCoro::Task<void> start();
    void addSubPages(const QList<GameHall>& halls);
    QWidget* makePage(int position);

    Look look_;
    int selected_;
    bool started_ = false;
    QList<TopGameCatagory> categories_;
    QList<QWidget*> pages_;
    QList<std::pair<qint64, PageMaker>> makers_;  // the hall and its page's maker, per tab
    QList<GameHall> halls_;
    QList<SiteFloat> siteFloats_;
    QWidget* strip_;
    QList<TopTabsItem*> tabs_;
    QWidget* stage_;
    kit::PartLoad* hallsLoad_;
};

// The shell's gift, deposit and chat tabs: pages the shell can rebuild, with nothing of their own.
class GiftPage : public QWidget {
    Q_OBJECT
public:
    explicit GiftPage(QWidget* parent = nullptr) : QWidget(parent) {}
    void rebuild() { update(); }
};

class DepositPage : public QWidget {
    Q_OBJECT
public:
    explicit DepositPage(QWidget* parent = nullptr) : QWidget(parent) {}
    void rebuild() { update(); }
};

class ChatPage : public QWidget {
    Q_OBJECT
public:
    explicit ChatPage(QWidget* parent = nullptr) : QWidget(parent) {}
    void rebuild() { update(); }
};

// The page of "/me": a bar without a back control over the text "123".
class MePage : public QWidget {
    Q_OBJECT
public:
    explicit MePage(QWidget* parent = nullptr);
    QString bodyText() const;
    void rebuild() { update(); }

private:
    QLabel* body_;
};
