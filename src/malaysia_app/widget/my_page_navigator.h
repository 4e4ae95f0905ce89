#pragma once
// The pager under the report centre's paged record lists: the kit's pager (kit::PagerBar: the page
// field's rules, the buttons and the figures) in the Malaysia look: clear boxes with white marks, a
// white rounded page field, "  /  " before the last page.

#include "kit/records/pager_bar.h"

class MyPageNavigator : public kit::PagerBar {
    Q_OBJECT
public:
    MyPageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                    QWidget* parent = nullptr);
};
