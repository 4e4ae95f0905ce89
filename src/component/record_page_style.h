#pragma once
// The looks of the default layout's record pages (bets, transactions, deposit/withdrawal orders)
// over the kit's record frame (flows/records/record_frame.h):
//   - bets and transactions: gold chips in a row for the kind and the time (the time chip grey
//     while "All" is chosen), the options on a white panel laid over the list with a grey
//     backdrop, a second tap on an open chip leaving the panel open;
//   - orders: two gold buttons, the options on a white panel unfolding under them;
// and for all of them the cards, the gold pager, the empty view and the red notes.
//
// The options' widths follow the screen's: a page hands in how wide it is now.

#include "kit/style.h"

#include <QString>
#include <functional>

class QWidget;

namespace record_page_style {

// The width of the screen the page is shown on, asked when the options are made.
using ScreenWidth = std::function<int()>;

// What every record page shares: the pager, the empty view, the notes, the date-range picker.
// The kit's own notes (a refused page move) read it from the layout's StyleSet.
kit::RecordStyle base();

// The bet record: chips 100 wide, options a quarter of the screen wide (a fifth from 700 on).
kit::RecordStyle bets(ScreenWidth screenWidth);

// The transaction record: the kind chip 20 a character and 40 (at most 200), the time chip 80
// wide, 200 while a custom range is stored; options at most half the screen less 15.
kit::RecordStyle transactions(ScreenWidth screenWidth, std::function<bool()> customRangeStored);

// The deposit/withdrawal orders.
kit::RecordStyle orders();

// The picture of an empty list over the translation of `key`, in white.
QWidget* emptyView(const QString& key);

// The width of the transaction page's kind chip for a title.
int kindChipWidth(const QString& title);
// The width of a bet option on a screen of a width, with `perLine` options filling a line.
int betOptionWidth(int screenWidth);

}  // namespace record_page_style
