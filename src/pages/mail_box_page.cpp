/*
 * Draws an inbox with two tabs and opens its entries in a dialog. The selected tab, kind_, decides
 * which source entries() and loading() read: the announcements held by the page, or the personal
 * mails held by kit::MailBox. A finished load and the mail box's list signals lead to refresh(),
 * which turns the entries into Row values and picks the view to show. A tap goes through
 * openEntry(), which relies on the model's rows and entries() having the same order. For a
 * personal mail, reading_ and waiting_ carry the request on to showMailText(), which ends it.
 */
#include "pages/mail_box_page.h"

#include "component/origin_style.h"
#include "dialog/mail_content_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/site_notices.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"
#include "flows/mail_box.h"
#include "kit/page_scaffold.h"
#include "kit/solid_bar.h"
#include "kit/spinner.h"
#include "kit/tappable.h"
#include "util/type_util.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

// A letter envelope; opened with a check mark once read.
void paintMailIcon(QPainter& p, const QRectF& box, bool read)
{
    const auto& st = originStyles().mailBoxPage;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The inset is larger above and below than at the sides, so a square box gives a wide
    // envelope: 24 × 24 leaves 20 × 14.
    const QRectF body = box.adjusted(2, 5, -2, -5);
    if (read) {
        // Outlined, with a check at its lower right.
        p.setPen(QPen(st.icon, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 2, 2);
        p.drawPolyline(QPolygonF{body.topLeft(), QPointF(body.center().x(), body.center().y() + 1), body.topRight()});
        const QPointF at = body.bottomRight() + QPointF(-3, -1);
        p.setPen(QPen(st.icon, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{at + QPointF(-7, -3), at + QPointF(-4, 0), at + QPointF(2, -7)});
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(st.icon);
        p.drawRoundedRect(body, 2, 2);
        // The flap is drawn in the list's background colour, so it looks cut out of the filled
        // body. This works only over a ground of listFill, which the row delegate paints first.
        p.setPen(QPen(st.listFill, 1.8));
        p.drawPolyline(QPolygonF{body.topLeft() + QPointF(2, 2), QPointF(body.center().x(), body.center().y() + 1),
                                 body.topRight() + QPointF(-2, 2)});
    }
    p.restore();
}

}  // namespace

// ---- The rows -------------------------------------------------------------------------------------

class MailBoxPage::Model : public QAbstractListModel {
public:
    explicit Model(MailBoxPage* page) : QAbstractListModel(page), page_(page) {}

    // The list is flat: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    // Views get nothing from here; the delegate draws from row() instead, so a change to what a
    // row shows belongs in Row and the delegate.
    QVariant data(const QModelIndex&, int) const override { return {}; }

    // The index must be in range, and the reference holds only until the next setRows().
    const MailBoxPage::Row& row(int i) const { return rows_.at(i); }
    void setRows(QList<MailBoxPage::Row> rows)
    {
        // The reset tells the view to forget its old indexes, so it does not ask for a row that
        // the new, perhaps shorter, list lacks.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

private:
    MailBoxPage* page_;
    QList<MailBoxPage::Row> rows_;
};

namespace {

class RowDelegate : public QStyledItemDelegate {
public:
    // The rows come through a function because the model is a private class of the page, which
    // this delegate cannot name.
    RowDelegate(std::function<const MailBoxPage::Row&(int)> row, QObject* parent)
        : QStyledItemDelegate(parent), row_(std::move(row))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const auto& st = originStyles().mailBoxPage;
        return {option.rect.width(), st.rowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto& st = originStyles().mailBoxPage;
        const MailBoxPage::Row& row = row_(index.row());
        const QRect box = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillRect(box, st.listFill);
        p->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), st.divider);

        // QRect::center() rounds down, and the added 1 makes up for it at even heights. A row from
        // 0 to 59 has its centre at 29, so the circle is centred on 30, the true middle of 60
        // pixels.
        const QRectF badge(box.left() + st.rowInset, box.center().y() - st.badgeRadius + 1, 2 * st.badgeRadius,
                           2 * st.badgeRadius);
        p->setPen(Qt::NoPen);
        p->setBrush(row.badgeColor);
        p->drawEllipse(badge);
        QFont font = p->font();
        font.setPixelSize(int(st.badgeTextSize));
        p->setFont(font);
        p->setPen(st.badgeText);
        p->drawText(badge, Qt::AlignCenter, row.badgeText);

        const int textLeft = int(badge.right()) + st.badgeGap;
        // Only rows with a read state have an icon to keep clear of. With an inset of 10 and an
        // icon of 24 the text ends 34 further left, which leaves a gap of one inset before the
        // icon.
        const int trailing = row.isRead ? st.iconSize + st.rowInset : 0;
        const QRect text(textLeft, box.top() + 8, box.right() - st.rowInset - trailing - textLeft, box.height() - 16);
        font.setPixelSize(int(st.titleSize));
        p->setFont(font);
        p->setPen(st.title);
        const QRect titleBox(text.left(), text.top(), text.width(), text.height() / 2 + 2);
        // The title is cut here by its measured width; the subtitle arrives already cut to a
        // number of characters by rowOf().
        p->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(row.title, Qt::ElideRight, titleBox.width()));
        font.setPixelSize(int(st.subtitleSize));
        p->setFont(font);
        const QRect subtitleBox(text.left(), titleBox.bottom(), text.width(), text.bottom() - titleBox.bottom());
        if (!row.date.isEmpty()) {
            p->setPen(st.date);
            p->drawText(subtitleBox, Qt::AlignRight | Qt::AlignVCenter, row.date);
        }
        p->setPen(st.subtitle);
        // The date shares the subtitle's line and is measured in the same font, so the subtitle
        // gives up the date's width and a gap of 8 pixels.
        const int dateRoom = row.date.isEmpty() ? 0 : p->fontMetrics().horizontalAdvance(row.date) + 8;
        p->drawText(subtitleBox.adjusted(0, 0, -dateRoom, 0), Qt::AlignLeft | Qt::AlignVCenter, row.subtitle);
        // This tests whether there is a read state at all, not its value: an unread mail holds
        // false and still gets the closed envelope.
        if (row.isRead) {
            const QRectF icon(box.right() - st.rowInset - st.iconSize, box.center().y() - st.iconSize / 2.0,
                              st.iconSize, st.iconSize);
            paintMailIcon(*p, icon, *row.isRead);
        }
        p->restore();
    }

private:
    std::function<const MailBoxPage::Row&(int)> row_;
};

}  // namespace

// ---- A tab --------------------------------------------------------------------------------------

class MailBoxPage::TabLabel : public kit::Tappable<QLabel> {
public:
    TabLabel(const QString& text, std::function<void()> onTap) : kit::Tappable<QLabel>(std::move(onTap), text)
    {
        const auto& st = originStyles().mailBoxPage;
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setContentsMargins(st.tabPadding, 0, st.tabPadding, 0);
        // Gives the label its idle look from the start; selectTab() then marks the chosen tab.
        setSelected(false);
    }

    bool selected() const { return selected_; }
    void setSelected(bool selected)
    {
        const auto& st = originStyles().mailBoxPage;
        selected_ = selected;
        kit::applyText(this, {.fontSize = st.tabTextSize, .color = selected ? st.tabSelected : st.tabIdle});
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const auto& st = originStyles().mailBoxPage;
        // The text is painted first, and the one-pixel underline of a selected tab goes on top at
        // the bottom edge.
        QLabel::paintEvent(event);
        if (!selected_)
            return;
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), st.tabSelected);
    }

private:
    bool selected_ = false;
};

// ---- The page --------------------------------------------------------------------------------------

QString MailBoxPage::textOverflowEllipsis(const QString& text, int n)
{
    // The boundaries are offsets in UTF-16 units, so a cut at one of them does not split a
    // surrogate pair or part a letter from its combining mark.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Where each character (grapheme cluster) ends.
    QList<qsizetype> ends;
    while (finder.toNextBoundary() != -1)
        ends.append(finder.position());
    if (ends.size() <= n)
        return text;
    // The ellipsis counts as one of the n characters. For "abcdefg" and n = 5, ends.at(3) is 4 and
    // the result is "abcd…"; with n = 1 only the ellipsis is left.
    const qsizetype keep = n > 1 ? ends.at(n - 2) : 0;
    return text.left(keep) + QChar(0x2026);
}

// Equal texts give equal colours, so a sender keeps its badge colour between loads. "null" hashes
// to 3392903, which is 0x33C587: red and blue become 0x33 (51), green 0xC5 (197), and the lowest
// byte is not used.
QColor MailBoxPage::colorFor(const QString& text)
{
    // Unsigned arithmetic wraps as the signed 64-bit hash does.
    quint64 h = 0;
    for (const QChar unit : text)
        h = h * 31 + unit.unicode();
    const qint64 hash = qint64(h);
    // The magnitude; the most negative value has none of its own and stays as it is.
    const quint64 magnitude = hash == std::numeric_limits<qint64>::min() ? quint64(hash)
                              : hash < 0                                 ? quint64(-hash)
                                                                         : quint64(hash);
    const quint64 v = magnitude % 0x1000000;
    const int red = int((v >> 16) & 0xFF);
    const int green = int((v >> 8) & 0xFF);
    return QColor(red, green, red, 204);
}

MailBoxPage::MailBoxPage(QWidget* parent) : QWidget(parent), mails_(new kit::MailBox({}, {}, this))
{
    const auto& st = originStyles().mailBoxPage;
    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [&st](kit::PageStyle& s) {
        s.background = st.listFill;
        s.bodyPadding = QMargins();
    });
    page_ = kit::PageScaffold::filling(this, look);
    page_->setTitle(i18n("mailTitle"));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* bar = kit::solidBar(st.tabBarHeight, st.tabBar);
    auto* shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setColor(st.tabShadow);
    shadow->setBlurRadius(st.tabShadowBlur);
    shadow->setOffset(0, 0);
    bar->setGraphicsEffect(shadow);
    auto* tabs = new QHBoxLayout(bar);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    announceTab_ = new TabLabel(i18n("announcement"), [this] {
        selectTab(MailType::announce);
    });
    mailTab_ = new TabLabel(i18n("personal"), [this] {
        selectTab(MailType::mail);
    });
    tabs->addWidget(announceTab_);
    tabs->addWidget(mailTab_);
    tabs->addStretch(1);
    column->addWidget(bar);

    loadingView_ = new QWidget;
    auto* waiting = new QVBoxLayout(loadingView_);
    waiting->addStretch(1);
    waiting->addWidget(new kit::Spinner(st.spinner, st.spinnerSize, st.spinnerStroke), 0, Qt::AlignHCenter);
    waiting->addSpacing(st.spinnerGap);
    auto* loadingText = new QLabel(i18n("loading"));
    loadingText->setAlignment(Qt::AlignCenter);
    waiting->addWidget(loadingText);
    waiting->addStretch(1);
    loadingView_->setMinimumHeight(st.loadingHeight);
    column->addWidget(loadingView_);

    list_ = new kit::ListView;
    // As high as its rows: the page scrolls, and the list still paints only the rows on screen.
    list_->setScrollsItself(false);
    kit::ListViewStyle listStyle;
    listStyle.background = st.listFill;
    listStyle.scrollBar = kit::layoutKit().styles().scrollBar;
    list_->setListStyle(listStyle);
    kit::GridGeometry geometry;
    geometry.rowHeight = st.rowHeight;
    list_->setGridGeometry(geometry);
    model_ = new Model(this);
    // The return type must be spelled out: without it the lambda would return a copy, and the
    // delegate would be left with a reference to a temporary that is gone.
    list_->setItemDelegate(new RowDelegate([this](int row) -> const Row& { return model_->row(row); }, list_));
    list_->setModel(model_);
    connect(list_, &kit::ListView::tapped, this, [this](const QModelIndex& index) { openEntry(index.row()); });
    column->addWidget(list_);
    failed_ = kit::PageScaffold::forPart(look);
    failed_->setMinimumHeight(st.loadingHeight);
    failed_->hide();
    column->addWidget(failed_);
    column->addStretch(1);
    page_->setBody(body);

    connect(mails_, &kit::MailBox::listChanged, this, &MailBoxPage::refresh);
    connect(mails_, &kit::MailBox::loadingChanged, this, &MailBoxPage::refresh);
    // Changes of other mails are ignored. While nothing is being read, reading_ is empty and
    // equals no id, so a later change of a mail already shown does not open its dialog again.
    connect(mails_, &kit::MailBox::itemChanged, this, [this](qint64 id) {
        if (reading_ == id)
            showMailText(id);
    });
    // This must stay last: it goes on to refresh(), which uses both tabs, the three views and the
    // model, and those pointers have no value before the code above sets them.
    selectTab(MailType::announce);
}

QWidget* MailBoxPage::tab(MailType kind) const
{
    return kind == MailType::announce ? static_cast<QWidget*>(announceTab_) : mailTab_;
}

bool MailBoxPage::loading() const
{
    return kind_ == MailType::announce ? loadingAnnouncements_ : mails_->loading();
}

QList<InboxMail> MailBoxPage::entries() const
{
    return kind_ == MailType::announce ? announcements_ : mails_->mails();
}

// The selected tab, not the entry, decides how the entry is read, so this must be called with
// entries of the tab shown.
MailBoxPage::Row MailBoxPage::rowOf(const InboxMail& entry) const
{
    const auto& st = originStyles().mailBoxPage;
    Row row;
    const std::optional<QString> sender = entry.inbox ? entry.inbox->senderAccount : std::nullopt;
    // An entry without a sender takes the colour of the text "null", so all such entries share one
    // green badge colour.
    row.badgeColor = colorFor(sender.value_or(QStringLiteral("null")));
    row.title = entry.title.value_or(QString());
    // Only this branch sets the date and the read state. They stay empty for an announcement, and
    // paint() then leaves out the date and the icon and gives their room to the text.
    if (kind_ == MailType::mail) {
        row.badgeText = sender.value_or(QString()).left(1);
        row.subtitle = textOverflowEllipsis(entry.inbox ? entry.inbox->content.value_or(QString()) : QString(),
                                            st.subtitleChars);
        row.date = type_util::intToMdhmDateStr(entry.createTime.value_or(0));
        row.isRead = entry.isRead;
    } else {
        row.badgeText = i18n("announcement").left(1);
        row.subtitle = textOverflowEllipsis(entry.content.value_or(QString()), st.subtitleChars);
    }
    return row;
}

void MailBoxPage::selectTab(MailType kind)
{
    // A tap on the tab shown loads it again too.
    kind_ = kind;
    announceTab_->setSelected(kind == MailType::announce);
    mailTab_->setSelected(kind == MailType::mail);
    if (kind == MailType::announce) {
        kit::detach(fetchAnnouncements(), "announcements load");
    } else {
        // Gives up an announcements load still on its way. The flag has to be cleared here,
        // because fetchAnnouncements() returns on a dropped answer without touching it.
        announceLoads_.drop();
        loadingAnnouncements_ = false;
        mails_->load();
    }
    // Draws the new tab's entries or its waiting view now, without relying on a signal from the
    // mail box.
    refresh();
}

QCoro::Task<void> MailBoxPage::fetchAnnouncements()
{
    // Set and drawn before the first co_await, so the waiting view is up while the request runs.
    loadingAnnouncements_ = true;
    refresh();
    const auto answer = co_await announceLoads_.await(kit::notices::announcements());
    // A dropped load changes nothing and emits no announcementsLoaded(); the flag now belongs to
    // whatever replaced it.
    if (answer.dropped)
        co_return;
    loadingAnnouncements_ = false;
    // A failure keeps what the tab showed.
    if (answer.value)
        announcements_ = *answer.value;
    // The rows are renewed before the signal, so a listener finds the list up to date.
    refresh();
    emit announcementsLoaded();
}

void MailBoxPage::refresh()
{
    const bool busy = loading();
    // Only the personal tab has a failure view. A failed announcements load falls back to the list
    // with its earlier entries, or to an empty list.
    const bool failed = !busy && kind_ == MailType::mail && mails_->listFailed();
    // The three conditions exclude each other, so exactly one view is shown: waiting while busy,
    // else the failure, else the list.
    loadingView_->setVisible(busy);
    list_->setVisible(!busy && !failed);
    failed_->setVisible(failed);
    if (failed)
        failed_->showFailed(mails_->listFailureText(), [this] { selectTab(MailType::mail); });
    QList<Row> rows;
    for (const InboxMail& entry : entries())
        rows.append(rowOf(entry));
    // The rows are replaced even while the list is hidden, which keeps row i of the model equal to
    // entry i of entries(), as openEntry() needs.
    model_->setRows(std::move(rows));
}

void MailBoxPage::openEntry(int row)
{
    const auto& st = originStyles().mailBoxPage;
    // This local list keeps `entry` valid to the end of the method, even if read() leads the mail
    // box to change its own list.
    const QList<InboxMail> shown = entries();
    if (row < 0 || row >= shown.size())
        return;
    const InboxMail& entry = shown.at(row);
    const QString title = textOverflowEllipsis(entry.title.value_or(QString()), st.dialogTitleChars);
    if (kind_ == MailType::announce) {
        MailContentDialog::show(this, entry.content.value_or(QString()), title);
        return;
    }
    if (reading_)
        return;  // one mail at a time: the waiting box is up
    // Set before read(), since the itemChanged handler passes on only the mail named here. The
    // waiting box is also opened first, so showMailText() has it at hand to close.
    reading_ = entry.id;
    waiting_ = kit::layoutKit().waiting(this);
    mails_->read(entry.id);
    // A text that has come before is there at once.
    showMailText(entry.id);
}

// Reached from openEntry() and from itemChanged. As long as the text is neither loaded nor failed
// it returns and leaves reading_ and the waiting box as they are, for a later itemChanged to
// finish.
void MailBoxPage::showMailText(qint64 id)
{
    const auto& st = originStyles().mailBoxPage;
    const kit::MailBox::TextState state = mails_->textState(id);
    if (state != kit::MailBox::TextState::loaded && state != kit::MailBox::TextState::failed)
        return;
    // Cleared for both outcomes before a dialog opens: a later tap can then open another mail, and
    // further changes of this one are ignored.
    reading_.reset();
    kit::closeWaiting(waiting_);
    if (state == kit::MailBox::TextState::failed) {
        kit::handleFailure(this, mails_->failure(id));
        return;
    }
    // The mail may be absent from the mail box by now; the dialog then gets an empty title.
    const std::optional<InboxMail> mail = mails_->mail(id);
    const QString title = textOverflowEllipsis(mail ? mail->title.value_or(QString()) : QString(), st.dialogTitleChars);
    const QString text = mails_->text(id);
    MailContentDialog::show(this, text.isEmpty() ? std::nullopt : std::optional<QString>(text), title);
}
