/*
 * Sets a record frame, built over the derived page's fetcher, rows and card, into a scaffold that
 * fills the widget, and lets the derived page take both down early.
 */
#include "pages/record_list_page.h"

#include "component/origin_style.h"
#include "kit/page_scaffold.h"

#include <QVBoxLayout>

namespace {

const kit::PageStyle& recordPageStyle()
{
    // Made on the first call and shared by the record pages, so the style values are read once.
    static const kit::PageStyle style = kit::variant(origin_style::styleSet().page, [](kit::PageStyle& s) {
        s.background = originStyles().recordPages.background;
        s.bodyPadding = QMargins();
    });
    return style;
}

}  // namespace

RecordListPage::RecordListPage(const QString& title, kit::RecordFetch& fetch, QAbstractItemModel* rows,
                       QAbstractItemDelegate* card, kit::RecordFrame::Tab tab, const kit::RecordStyle& style,
                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    page_ = new kit::PageScaffold(recordPageStyle());
    page_->setTitle(title);
    page_->setBodyFillsPage(true);
    frame_ = new kit::RecordFrame(fetch, rows, card, std::move(tab), style);
    page_->setBody(frame_);
    column->addWidget(page_);
}

void RecordListPage::dropFrame()
{
    delete page_;
    // Cleared so that a second call deletes nothing.
    page_ = nullptr;
    frame_ = nullptr;
}

int RecordListPage::screenWidth() const
{
    // A widget reports a default width above 0 before it is given any size, so WA_Resized has to
    // be asked as well.
    if (width() > 0 && testAttribute(Qt::WA_Resized))
        return width();
    return window()->width();
}
