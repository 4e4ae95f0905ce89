#pragma once
// The controllers of the record screens of every layout: the deposit/withdrawal inquiry
// (PointRecords), the transaction record (TransRecords) and the bet record (BetRecords). Each
// holds its filter (record_filter.h), the page on screen and the pager's guards, and sends one
// list request at a time with the filter chosen at the moment of the request.
//
// A screen draws from these and shows what they signal:
//   busyChanged(true/false)  - open / close the loading box (a second fetch meanwhile is refused);
//   pageChanged()            - a page arrived and the filter panel has closed: draw the cards,
//                              the pager and the header;
//   failed(error)            - the request failed: hand it to the screen's failure handler (an
//                              expired session ends the session, anything else shows its text);
//                              the page on screen, the filter and the panel stay as they were;
//   warning(key)             - a refused page move: the translation of key, 300 ms;
//   filterChanged()          - the kinds or platforms of the filter arrived: redraw the chips.
//
// An answer that arrives after the controller is gone is dropped.

#include "kit/records/record_filter.h"
#include "kit/records/record_pager.h"
#include "model/money/records.h"
#include "util/settled_task.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <exception>
#include <optional>

namespace kit {

// The figures the pager shows for the page on screen.
struct PagerFigures {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 perPage = 0;
    qint64 total = 0;
};

class RecordFetch : public QObject {
    Q_OBJECT
public:
    explicit RecordFetch(QObject* parent = nullptr);

    virtual RecordFilter& filter() = 0;
    RecordPager& pager() { return pager_; }

    // Whether a list request runs (the loading box is up).
    bool busy() const { return busy_; }
    // List requests made so far; an order card takes the record it shows afresh only when
    // this has changed.
    qint64 fetchCount() const { return fetchCount_; }

    // Whether the page on screen holds records: only then are the cards and the pager shown
    // (and the panel's chips limited to the shorter height).
    virtual bool hasRecords() const = 0;
    // The pager's figures; none when there is no pager (no page or an empty page).
    virtual std::optional<PagerFigures> figures() const = 0;

    // Apply: the tab's first page with the filter of this moment.
    virtual bool apply() = 0;
    // Asks for a page with the filter of this moment; false (nothing sent) while a request runs.
    bool fetch(qint64 page);

signals:
    void busyChanged(bool busy);
    void pageChanged();
    void failed(std::exception_ptr error);
    void warning(const QString& key);
    void filterChanged();

protected:
    // Starts the tab's request for `page`, reading the filter now.
    virtual void send(qint64 page) = 0;
    void finished();

private:
    RecordPager pager_;
    bool busy_ = false;
    qint64 fetchCount_ = 0;
};

// The page-holding part of a controller, for one kind of page.
template <typename Page>
class RecordPages : public RecordFetch {
public:
    using RecordFetch::RecordFetch;

    const std::optional<Page>& page() const { return page_; }

    bool hasRecords() const override { return page_ && !page_->data.isEmpty(); }
    std::optional<PagerFigures> figures() const override
    {
        if (!hasRecords())
            return std::nullopt;
        return PagerFigures{page_->currentPage, page_->lastPage, page_->perPage, page_->total};
    }

protected:
    // Awaits the request and takes its answer, unless the controller has gone meanwhile.
    void receive(QCoro::Task<Page> request) { take(QPointer<RecordFetch>(this), this, std::move(request)); }
    // Runs when a page has been taken, before pageChanged.
    virtual void pageTaken() {}

private:
    static QCoro::Task<> take(QPointer<RecordFetch> alive, RecordPages* self, QCoro::Task<Page> request)
    {
        Settled<Page> result = co_await settled(std::move(request));
        if (!alive)
            co_return;
        if (result.value) {
            self->page_ = std::move(result.value);
            self->pageTaken();
            self->filter().panel().close();
            self->pager().setPosition({self->page_->currentPage, self->page_->lastPage});
        }
        self->finished();
        if (result.value)
            emit self->pageChanged();
        else
            emit self->failed(result.error);
    }

    std::optional<Page> page_;
};

// The deposit/withdrawal inquiry: bank deposits of today at first. The screen applies once
// after it is first drawn.
class PointRecords : public RecordPages<PointBookmark> {
public:
    explicit PointRecords(WallClock clock = {}, QObject* parent = nullptr);

    PointRecordFilter& filter() override { return filter_; }
    // The kind of the page on screen (the cards keep it until the next page arrives).
    PointRecordType shownKind() const { return shownKind_; }

    bool apply() override { return fetch(1); }

protected:
    void send(qint64 page) override;
    void pageTaken() override { shownKind_ = sentKind_; }

private:
    PointRecordFilter filter_;
    PointRecordType sentKind_ = PointRecordType::bankDeposit;
    PointRecordType shownKind_ = PointRecordType::bankDeposit;
};

// The transaction record: "All" and today; nothing is listed before Apply.
class TransRecords : public RecordPages<TransBookmark> {
public:
    explicit TransRecords(WallClock clock = {}, QObject* parent = nullptr);

    TransRecordFilter& filter() override { return filter_; }

    // Asks the site for the transaction kinds; a failure leaves "All" alone, silently.
    void loadKinds();
    // Apply sends no page number: the server answers its first page.
    bool apply() override;

protected:
    void send(qint64 page) override;

private:
    static QCoro::Task<> takeKinds(QPointer<TransRecords> self);
    TransRecordFilter filter_;
};

// The bet record: all platforms and today; nothing is listed before Apply.
class BetRecords : public RecordPages<BetRecordBookMark> {
public:
    explicit BetRecords(WallClock clock = {}, QObject* parent = nullptr);

    BetRecordFilter& filter() override { return filter_; }

    // Asks for the site's platforms (the session keeps them after the first success); a
    // failure leaves "All" alone, silently.
    void loadPlatforms();
    // Apply sends page 0, which sends no page number.
    bool apply() override { return fetch(0); }

protected:
    void send(qint64 page) override;

private:
    static QCoro::Task<> takePlatforms(QPointer<BetRecords> self);
    BetRecordFilter filter_;
};

}  // namespace kit
