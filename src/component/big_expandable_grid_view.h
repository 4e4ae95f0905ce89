#pragma once
// The game lobby of one hall on a wide category page (wider than 700): the expandable grid in its
// wide form, which carries the hall's slider and the page footer itself. Same state, requests,
// selection, jackpot, search and launches as the narrow grid.

#include "component/expandable_grid_view.h"

class BigExpandableGridView : public ExpandableGridView {
    Q_OBJECT
public:
    BigExpandableGridView(QString allTabIcon, qint64 hallId, ListStyle listStyle = ListStyle::normal,
                          QWidget* parent = nullptr, Sources sources = Sources::site(),
                          const GridHandover* from = nullptr)
        : ExpandableGridView(std::move(allTabIcon), hallId, listStyle, parent, std::move(sources), GridForm::wide,
                             from)
    {
    }
};
