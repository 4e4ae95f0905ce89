#pragma once
// The pager under a paged record list of the default and template-5 record pages: the kit's pager
// (kit::PagerBar: the page field's rules, the buttons and the figures) in the default layout's
// gold boxes.

#include "kit/records/pager_bar.h"

class PageNavigator : public kit::PagerBar {
    Q_OBJECT
public:
    PageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                  QWidget* parent = nullptr);
};
