#pragma once
// The pager under the report centre's paged record lists: the default pager (PageNavigator: the
// page field's rules, the buttons and the figures) given the Malaysia look: clear boxes with white
// marks, a white rounded page field, "  /  " before the last page.

#include "component/page_navigator.h"

class MyPageNavigator : public PageNavigator {
    Q_OBJECT
public:
    MyPageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                    QWidget* parent = nullptr);

    static Look myLook();
};
