#pragma once
// Paging through the records of a list, for the pagers of every layout (the report centre's
// and the default record pages'): the rules of the page field and the guards of the page moves.
//
// PageField is the text of the pager's page field: digits only, a number beyond the last page
// becomes the last page as it is typed, a submit hands the number over and empties the field.
// RecordPager answers the five pager controls from the page on screen: a move that makes no
// sense is refused with a warning and sends nothing; any other asks its owner for that page.

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace kit {

class PageField {
public:
    explicit PageField(qint64 lastPage = 0) : lastPage_(lastPage) {}

    // The figures of the page on screen change with each page received.
    void setLastPage(qint64 lastPage) { lastPage_ = lastPage; }
    qint64 lastPage() const { return lastPage_; }

    // The player typed: the field keeps the digits, and a number above the last page becomes
    // the last page (an empty field stays empty). Answers the text the field now shows.
    const QString& edit(QStringView typed);
    const QString& text() const { return text_; }

    // The done key: the number to jump to, and the field empties; none for an empty field.
    std::optional<qint64> submit();
    // The first-page button empties the field as well.
    void clear() { text_.clear(); }

    // The hint of the empty field: the page on screen.
    static QString hint(qint64 currentPage) { return QString::number(currentPage); }
    // Whether the pager writes the last page after the field (" / 7 "): only from 1 on.
    static bool showsLastPage(qint64 lastPage) { return lastPage >= 1; }
    // The counts row under the pager: "10 <recordsPerPage>, " when there is a per-page figure,
    // then "57 <recordsTotal>" when there is a total; empty (no row) when neither is 1 or more.
    static QString countsText(qint64 perPage, qint64 total);

private:
    qint64 lastPage_;
    QString text_;
};

// The page on screen, as the pager's figures.
struct PagePosition {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
};

class RecordPager {
public:
    // Asks for a page (with the filter chosen at that moment).
    using Fetch = std::function<void(qint64 page)>;
    // Shows a short warning; given its translation key.
    using Warn = std::function<void(const QString& key)>;

    RecordPager(Fetch fetch, Warn warn) : fetch_(std::move(fetch)), warn_(std::move(warn)) {}

    void setPosition(PagePosition position) { position_ = position; }
    PagePosition position() const { return position_; }

    void first();
    void previous();
    void next();
    void last();
    // A page typed into the page field; the field's rules have run (0 passes as typed).
    void jump(qint64 page);

private:
    Fetch fetch_;
    Warn warn_;
    PagePosition position_;
};

}  // namespace kit
