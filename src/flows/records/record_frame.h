#pragma once
// The record frame of every layout: one record list (deposit/withdrawal inquiry, transactions,
// bets) with its header, filter panel, cards and pager, over a record controller
// (record_list.h) that holds the filter, the page and the paging rules. The frame does what a
// player sees happen:
//   - the header: the kind button (the chosen kind's title) and the time button (greyed while
//     the time cannot be chosen; a tap then shows "timeDisabledWarning" and opens nothing);
//   - the filter panel: unfolds under the header (or over the list) on a button tap, swaps its
//     chips when the other button is tapped, folds when its own button is tapped again (unless
//     the look keeps it open), on a tap beside the controls and when a page arrives (and, for a
//     page that asks so, when a request fails); a chip tap changes the choice and the header,
//     never the cards; the "custom" chip asks the date-range picker; Apply fetches;
//   - the cards of the page on screen and the pager; an empty page shows neither (the layout may
//     show an empty view in their place);
//   - the loading box while a request runs (closed by its handle), a failure through the kit's
//     failure handler (an expired session ends the session; anything else shows its text; the
//     cards, the filter and the panel stay), a refused page move as a short warning.
// The look is the layout's RecordStyle (kit/style.h); each tab or page gives its rows, its card
// and the few values in which it differs (Tab).
//
// Partners: RecordFetch and its filter, RecordRows and the card delegates, ListView,
// DateRangePicker, layoutKit() (waiting box, styles), handleFailure, SnackBar.

#include "kit/records/date_range_picker.h"
#include "flows/records/record_list.h"
#include "kit/style.h"
#include "kit/tappable.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QScrollArea;
class QVariantAnimation;

namespace engine {
class Route;
}

namespace kit {

class ListView;
class WrapRow;

// The standard chip drawn from a look, as RecordStyle::chip makes it. Its font is the look's, or,
// for a title too long for a chip of fixed width, the smaller one it fits in (ChipLook::leastTextSize).
class FilterChipButton : public Tappable<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    FilterChipButton(const QString& text, bool selected, const ChipLook& look, std::function<void()> onTap,
                     QWidget* parent = nullptr);
    QString text() const { return text_; }
    bool isSelected() const { return selected_; }
    const ChipLook& look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;

    QString text_;
    bool selected_;
    ChipLook look_;
};

// A chip factory for RecordStyle::chip drawing every chip with `look`.
std::function<QWidget*(const QString&, bool, std::function<void()>)> chipMaker(ChipLook look);

// The short warning of the record lists: the translation of `key` along the bottom of the
// window that holds `context`, in `style` (the layout's record warning when not given).
void showWarning(QWidget* context, const QString& key, const SnackBarStyle& style);
void showWarning(QWidget* context, const QString& key);

class RecordFrame : public Tappable<QWidget> {
    Q_OBJECT
public:
    // What a tab or page gives the frame besides its controller, rows and card.
    struct Tab {
        // The chips' height limit while no record is listed (RecordStyle::chipsHeightEmpty or
        // chipsHeightEmptyBets).
        int emptyChipsHeight = 380;
        // Whether chips beyond the limit scroll (they are cut off otherwise).
        bool chipsScroll = true;
        // The text of the layout's empty view.
        QString emptyKey;
        // Whether a failed request folds the panel (it stays as it was otherwise).
        bool foldOnFailure = false;
    };

    // `rows` and `card` become the frame's; `fetch` outlives it (both belong to the tab).
    RecordFrame(RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card, Tab tab,
                const RecordStyle& style, QWidget* parent = nullptr);
    ~RecordFrame() override;

    // The date-range picker the "custom" chip opens (the kit's picker unless a test gives one).
    void setRangePick(RangePick pick) { pick_ = std::move(pick); }

    RecordFetch& fetch() const { return fetch_; }
    const RecordStyle& look() const { return style_; }

    // What a tap reaches.
    QWidget* kindButton() const { return kindButton_; }
    QWidget* timeButton() const { return timeButton_; }
    // The chips of the panel in order (they exist while the panel is folded, too).
    QList<QWidget*> chips() const { return chips_; }
    QAbstractButton* applyButton() const { return apply_; }
    ListView* list() const { return list_; }
    // The pager; nullptr while no record is listed.
    QWidget* pager() const { return pager_; }
    QWidget* emptyView() const { return emptyView_; }
    // How far the panel is unfolded: 0 folded to 1 open (animated in between).
    qreal panelFraction() const { return fraction_; }
    // The chips' height limit of the moment.
    int chipsHeightLimit() const;
    // Whether the loading box is up.
    bool isWaiting() const { return !waiting_.isNull(); }

    // The taps, as the controls run them.
    void tapKindButton();
    void tapTimeButton();
    void tapChip(int index);
    void tapApply();
    // A tap on the frame beside every control: the panel folds.
    void tapBeside();

signals:
    // The custom range the picker answered has been taken (or the picker was cancelled).
    void rangePicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Panel;

    bool openOn(BetChipType type) const;
    void rebuildHeader();
    void rebuildChips();
    void showPage();
    void foldTo(bool open);
    void setFraction(qreal fraction);
    int panelFullHeight() const;
    void placeOverlay();
    void busyChanged(bool busy);
    static QCoro::Task<> pickRange(QPointer<RecordFrame> self, RangePicker offer);

    RecordFetch& fetch_;
    RecordStyle style_;
    Tab tab_;
    RangePick pick_;

    QWidget* header_;
    WrapRow* headerWrap_;
    QWidget* kindButton_ = nullptr;
    QWidget* timeButton_ = nullptr;
    Panel* panel_;
    QScrollArea* chipsScroll_ = nullptr;
    WrapRow* chipsWrap_;
    QList<QWidget*> chips_;
    QAbstractButton* apply_;
    QWidget* body_;
    QWidget* backdrop_ = nullptr;
    ListView* list_;
    QWidget* emptyView_ = nullptr;
    QWidget* pagerSlot_;
    QWidget* pager_ = nullptr;
    QVariantAnimation* fold_;
    qreal fraction_ = 0;
    QPointer<engine::Route> waiting_;
};

}  // namespace kit
