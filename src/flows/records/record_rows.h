#pragma once
// The rows of a record list: the records of the page on screen, for a list view whose delegate
// (a layout's card, RecordStyle's card factories) paints one record per row. The rows take the
// page when it has arrived (the controller's pageChanged), so the cards keep showing the page
// they were made for while the player changes the filter; the bet rows repaint when the
// platforms that name a bet's platform arrive.
//
// A card reads its record through the rows it is given:
//
//     const auto* rows = kit::PointRows::of(index);
//     const PointRecord& record = rows->record(index.row());
//     PointRecordType kind = rows->source().shownKind();

#include "flows/records/record_list.h"

#include <QAbstractListModel>
#include <QModelIndex>
#include <optional>

namespace kit {

template <typename Controller>
class RecordRows : public QAbstractListModel {
public:
    using PageType = std::remove_cvref_t<decltype(*std::declval<Controller&>().page())>;
    using Record = typename decltype(PageType::data)::value_type;

    explicit RecordRows(Controller& source, QObject* parent = nullptr) : QAbstractListModel(parent), source_(source)
    {
        QObject::connect(&source, &RecordFetch::pageChanged, this, [this] { take(); });
        QObject::connect(&source, &RecordFetch::filterChanged, this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1));
        });
        take();
    }

    // The rows of the model an index belongs to; nullptr for another model.
    static const RecordRows* of(const QModelIndex& index) { return dynamic_cast<const RecordRows*>(index.model()); }

    Controller& source() const { return source_; }
    const Record& record(int row) const { return records_.at(row); }
    const QList<Record>& records() const { return records_; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(records_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Cards read the record itself; the row number serves accessibility and tests.
        if (!index.isValid() || index.row() >= records_.size() || role != Qt::DisplayRole)
            return {};
        return index.row();
    }

private:
    void take()
    {
        beginResetModel();
        const auto& page = source_.page();
        records_ = page ? page->data : QList<Record>();
        endResetModel();
    }

    Controller& source_;
    QList<Record> records_;  // shared with the page, never copied record by record
};

using PointRows = RecordRows<PointRecords>;
using TransRows = RecordRows<TransRecords>;
using BetRows = RecordRows<BetRecords>;

}  // namespace kit
