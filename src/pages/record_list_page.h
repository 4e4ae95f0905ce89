#pragma once
// What the default layout's record pages share (bets, transactions, deposit/withdrawal orders):
// the page frame with its app bar and back arrow on the record pages' dark ground, and under it
// the kit's record frame over the page's record controller, filling the page (the list scrolls,
// the page does not). The page owns its controller; the frame goes first when it closes, so an
// answer arriving after that changes nothing.

#include "flows/records/record_frame.h"

#include <QWidget>

namespace kit {
class PageScaffold;
}

class RecordListPage : public QWidget {
    Q_OBJECT
public:
    kit::RecordFrame* frame() const { return frame_; }
    kit::PageScaffold* scaffold() const { return page_; }

protected:
    RecordListPage(const QString& title, kit::RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card,
               kit::RecordFrame::Tab tab, const kit::RecordStyle& style, QWidget* parent);
    // The derived page calls this first in its destructor, before its controller goes.
    void dropFrame();
    // The width the page's options follow: the page's, or the window's before it is laid out.
    int screenWidth() const;

private:
    kit::PageScaffold* page_ = nullptr;
    kit::RecordFrame* frame_ = nullptr;
};
