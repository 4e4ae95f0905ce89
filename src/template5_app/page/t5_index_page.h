#pragma once
// The template-5 lobby, shown by the template-5 home page in its first tab and, opened on
// another hall, in its hall tabs: the default lobby (the site's halls, the hall game list and
// the site floats asked for once; a page per hall the layout knows, in the site's order; the
// chosen one shown, the others keeping their state) with the template-5 category pages, the
// halls as a centred group of picture tabs that wraps onto further lines, and no ground of its
// own (the home page's shows through).
//
// The home page keeps the lobby and calls rebuild() (after a log-in, after its drawer closed).

#include "pages/index_page.h"

class T5TopTabsItem;
namespace kit {
class WrapRow;
}

class T5IndexPage : public IndexPage {
    Q_OBJECT
public:
    // Opens on the hall tab at `initialTab` (a position among the shown halls).
    explicit T5IndexPage(int initialTab = 0, QWidget* parent = nullptr);

    // The template-5 halls: the default ids, codes and colours with the template-5 pages (the grid
    // page, or the page of the hall's row in t5_pages::hallRows).
    static std::optional<Hall> t5HallOf(qint64 hallId);

    QList<T5TopTabsItem*> t5Tabs() const { return t5Tabs_; }
    kit::WrapRow* tabGroup() const { return group_; }

protected:
    void showTabs() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeTabs();

    kit::WrapRow* group_;
    QList<T5TopTabsItem*> t5Tabs_;
};

// The lobby's state, as the home page names it: the page itself.
using T5IndexPageState = T5IndexPage;
