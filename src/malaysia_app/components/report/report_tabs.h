#pragma once
// The report centre's tabs, one row each (report_tabs.cpp reads top to bottom): the tab's id
// (report_tab), the translation key of its title, and how its view is made for the dialog that
// shows it. Which tabs a session is offered, and in which order, is the dialog's
// (ReportDialog::tabIdsFor); a listed tab whose view a test has taken out shows an empty area.
//
// Adding a tab is its own source file, an id and one row.

#include "util/scoped_swap.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class ReportDialog;

namespace report_tabs {

// Makes the view of a tab, parented by the dialog afterwards.
using Make = std::function<QWidget*(ReportDialog* dialog)>;

struct Row {
    int id;
    const char* titleKey;
    Make make;
};

// Every row, in the order of the table.
const std::vector<Row>& rows();

// The translation key of a tab's title; empty for an id without a row.
QString titleKey(int id);

// How the view of tab `id` is made now; empty for an id without a row, or while a test has taken
// the view out (ScopedTab).
const Make& factory(int id);

// For tests: the view of tab `id` is made by `make` (an empty one takes the view out) until this
// goes out of scope.
class ScopedTab : public ScopedSwap<Make> {
public:
    ScopedTab(int id, Make make);
};

}  // namespace report_tabs
