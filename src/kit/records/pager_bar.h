#pragma once
// The pager under a paged record list of every layout: first, previous, a page field,
// " / <last page>", next and last, and under them the counts per page and in total. It keeps only
// the text of its page field (kit::PageField: digits only, a number beyond the last page becomes
// the last page, a submit hands the number over and empties the field); what a tap means is its
// owner's business, usually a kit::RecordPager (handlersOf).
//
// Its owner hands it new figures with every page it receives (setFigures); the text typed into
// the field survives that until the first-page button or a submit empties it.
//
// Its look is a value, the layout's (StyleSet::pagerBar): the default layout's gold boxes, the
// Malaysia report centre's clear ones.

#include "kit/records/record_pager.h"
#include "kit/style.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kit {

class PagerBar : public QWidget {
    Q_OBJECT
public:
    using Handlers = PagerHandlers;
    using Icon = PagerIcon;
    using Look = PagerBarStyle;
    // The five controls answered by the record kit's pager; `pager` outlives the bar (both
    // belong to the record page).
    static Handlers handlersOf(RecordPager& pager);

    PagerBar(Look look, PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
             QWidget* parent = nullptr);
    const Look& look() const { return look_; }

    // The figures of a newly received page; the field keeps what was typed.
    void setFigures(PagePosition position, qint64 perPage, qint64 total);

    // A centred icon in one of the pager's boxes that runs `onTap` when tapped.
    QAbstractButton* iconBtn(Icon icon, std::function<void()> onTap);

    QAbstractButton* button(Icon icon) const { return buttons_[int(icon)]; }
    QLineEdit* pageField() const { return field_; }
    QLabel* lastPageLabel() const { return lastPage_; }
    QLabel* countsLabel() const { return counts_; }

private:
    void edited(const QString& typed);
    void submit();
    void emptyField();

    Look look_;
    Handlers handlers_;
    PagePosition position_;
    PageField model_;
    QAbstractButton* buttons_[4] = {};
    QLineEdit* field_ = nullptr;
    QLabel* lastPage_ = nullptr;
    QLabel* counts_ = nullptr;
};

}  // namespace kit
