/*
 * Shows the mails of a MailBox as a column of items that open and close, inside a card of fixed
 * height that can also show a spinner or a load failure. The box holds the state: a tap only tells
 * the box to toggle a mail, and the item redraws itself from the box when itemChanged names its
 * id. The dialog listens to the box in the same way, rebuilding the order of its items on
 * listChanged and choosing the card's pane on loadingChanged. Items and dialog share one box
 * pointer, and the dialog is its parent.
 */
#include "malaysia_app/menu/msg_dialog.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/tappable.h"
#include "kit/page_scaffold.h"
#include "kit/scroll_bars.h"
#include "kit/spinner.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kMessagePicture = QStringLiteral("assets/brul/menu/message_msg.png");

// One cubic segment running from 0,0 to 1,1, steep early and flat towards the end. The last point
// has to be 1,1, since an easing curve must finish at its full value.
QEasingCurve standardEasing()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// Makes an empty one-line label with no parent; the caller sets the parent and the text. A text
// wider than the label ends in an ellipsis instead of wrapping, which keeps the bar at its fixed
// height.
kit::OutlinedText* goldLine(Qt::Alignment alignment)
{
    const auto& ml = myStyles().menu.mail;
    kit::OutlinedText::Options options = my_style::goldText(ml.textSize, alignment | Qt::AlignVCenter);
    options.maxLines = 1;
    options.overflow = kit::TextOverflow::ellipsis;
    return new kit::OutlinedText(QString(), options);
}

}  // namespace

// The bar of an item: the unread dot, the date, a divider and the title; a tap opens or closes.
class MsgExpandable::TitleBar : public kit::Tappable<QWidget> {
public:
    // The item is still being constructed when it makes its bar, so nothing here may read the
    // item's other members. The pointer is just kept for the tap, and the bar, as a child, does
    // not outlive it.
    explicit TitleBar(MsgExpandable* item) : kit::Tappable<QWidget>([item] { item->tapTitle(); }, item)
    {
        const auto& ml = myStyles().menu.mail;
        setFixedHeight(ml.barHeight);
        date_ = goldLine(Qt::AlignLeft);
        date_->setParent(this);
        title_ = goldLine(Qt::AlignLeft);
        title_->setParent(this);
    }
    kit::OutlinedText* date_;
    kit::OutlinedText* title_;
    bool dot_ = false;
    int dividerX_ = 0;

    // The date whole (it is short), the title in the rest.
    void place()
    {
        const auto& ml = myStyles().menu.mail;
        // The dot's room is kept even when the mail is read, so dates line up from item to item.
        // With a padding of 8 and a dot of 8 the date starts at 24.
        const int dateLeft = ml.barPadding + ml.dot + ml.barPadding;
        // The date gets at most half the bar, so a long one is cut before it can push the title
        // out.
        const int dateWidth = qMin(date_->sizeHint().width(), width() / 2);
        date_->setGeometry(dateLeft, 0, dateWidth, height());
        // The divider stands in the middle of the gap between date and title. In a bar 300 wide
        // with a date of 90 it is at 24 + 90 + 4 = 118, and the title runs from 122 for 170
        // pixels, leaving 8 at the right.
        dividerX_ = dateLeft + dateWidth + ml.barPadding / 2;
        const int titleLeft = dateLeft + dateWidth + ml.barPadding;
        // A bar too narrow for any title gives it zero width, never a negative one.
        title_->setGeometry(titleLeft, 0, qMax(0, width() - titleLeft - ml.barPadding), height());
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    void paintEvent(QPaintEvent*) override
    {
        const auto& ml = myStyles().menu.mail;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (dot_) {
            p.setPen(Qt::NoPen);
            p.setBrush(ml.unread);
            p.drawEllipse(QRectF(ml.barPadding, (height() - ml.dot) / 2.0, ml.dot, ml.dot));
        }
        p.fillRect(QRect(dividerX_, ml.barPadding, 1, height() - 2 * ml.barPadding), ml.divider);
    }
};

MsgExpandable::MsgExpandable(kit::MailBox* box, qint64 id, QWidget* parent)
    : QWidget(parent), box_(box), id_(id), bar_(new TitleBar(this))
{
    const auto& ml = myStyles().menu.mail;
    setObjectName(QStringLiteral("mail-%1").arg(id));
    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(ml.bodyPadding, ml.bodyPadding / 2, ml.bodyPadding, ml.bodyPadding);
    column->setSpacing(ml.gap / 2);

    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(ml.gap / 2);
    auto* picture = new QLabel;
    picture->setPixmap(engine::assets::pixmap(kMessagePicture, QSize(ml.bodyIcon, ml.bodyIcon), devicePixelRatioF()));
    picture->setFixedSize(ml.bodyIcon, ml.bodyIcon);
    textRow->addWidget(picture, 0, Qt::AlignTop);
    text_ = new QLabel;
    // The site's words as they are, never read as markup.
    text_->setTextFormat(Qt::PlainText);
    // Wrapping makes the body's height depend on its width, which is why the item reports a height
    // for width.
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kit::applyText(text_, {.fontSize = ml.textSize, .color = ml.body});
    textRow->addWidget(text_, 1);
    column->addLayout(textRow);

    failure_ = new QLabel;
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    kit::applyText(failure_, {.fontSize = ml.textSize, .color = ml.failure});
    column->addWidget(failure_);
    retry_ = new kit::GradientButton(i18n("retryButton"), [this] { box_->retry(id_); }, ml.retryHeight, ml.retryWidth,
                              ml.textSize, QFont::Bold, 0, CustomButtonType::gold);
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    spinner_ = new kit::Spinner(QColor::fromRgba(my_palette::goldDeep), ml.spinner, ml.spinnerStroke);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);

    // Runs openness_ from 0 to 1 when opening and backwards over the same values when closing. At
    // each step updateGeometry() tells the list's layout that the height has changed, and place()
    // applies it.
    openAnimation_.setDuration(ml.openMs);
    openAnimation_.setEasingCurve(standardEasing());
    openAnimation_.setStartValue(0.0);
    openAnimation_.setEndValue(1.0);
    connect(&openAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        openness_ = value.toReal();
        updateGeometry();
        place();
    });
    // The box announces a change of any mail to all items, so each one picks out its own id.
    connect(box_, &kit::MailBox::itemChanged, this, [this](qint64 changed) {
        if (changed == id_)
            follow();
    });
    // The box may have no entry for this id; the bar then stays blank until showMail() is called.
    if (const std::optional<InboxMail> mail = box_->mail(id_))
        showMail(*mail);
    // An item made anew for a mail that is open already shows it open.
    openness_ = box_->isOpen(id_) ? 1 : 0;
    // Comes after openness_ is set: with openness_ already at its target, follow() fills the body
    // without starting the animation.
    follow();
}

// Also called on each list reload for items that are kept, which is how the dot goes once the mail
// is listed as read. A mail without a title shows an empty one.
void MsgExpandable::showMail(const InboxMail& mail)
{
    read_ = mail.isRead;
    bar_->dot_ = !read_;
    bar_->date_->setText(kit::MailBox::dateText(mail));
    bar_->title_->setText(mail.title.value_or(QString()));
    // A new date can have another width while the bar keeps its size, so no resize event would lay
    // it out again.
    bar_->place();
}

QString MsgExpandable::dateText() const { return bar_->date_->text(); }
QString MsgExpandable::titleText() const { return bar_->title_->text(); }

// Goes by the box's state rather than by which label is visible, so it answers for a closed item
// as well.
QString MsgExpandable::bodyText() const
{
    switch (box_->textState(id_)) {
    case kit::MailBox::TextState::loaded: return text_->text();
    case kit::MailBox::TextState::failed: return failure_->text();
    default: return {};
    }
}

bool MsgExpandable::spinning() const
{
    // Asks for the spinner's own hidden flag. isVisible() would be false whenever the body is
    // closed or the dialog is not on screen. A closed mail whose text is not loaded therefore
    // counts as spinning.
    return !spinner_->isHidden();
}

void MsgExpandable::tapTitle()
{
    box_->toggle(id_);
}

// Brings the item in line with the box: first what the body holds, then whether it is open. It can
// be called at any time and as often as needed, because it reads the whole state afresh.
void MsgExpandable::follow()
{
    const auto& ml = myStyles().menu.mail;
    const kit::MailBox::TextState state = box_->textState(id_);
    const bool loaded = state == kit::MailBox::TextState::loaded;
    const bool failed = state == kit::MailBox::TextState::failed;
    // Labels that do not belong to the present state are emptied, so an old text or failure does
    // not linger or add height.
    text_->setText(loaded ? box_->text(id_) : QString());
    failure_->setText(failed ? box_->failureText(id_) : QString());
    failure_->setVisible(failed);
    retry_->setVisible(failed);
    spinner_->setVisible(!loaded && !failed);

    const bool open = box_->isOpen(id_);
    const qreal target = open ? 1 : 0;
    // An animation already running the right way is left alone, so a text that arrives while the
    // body is opening does not start it over.
    if (openness_ != target && (openAnimation_.state() != QAbstractAnimation::Running
                                || openAnimation_.direction() != (open ? QAbstractAnimation::Forward
                                                                       : QAbstractAnimation::Backward))) {
        // Stopped first, because start() does nothing on a running animation.
        openAnimation_.stop();
        openAnimation_.setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        openAnimation_.start();
        // Has to follow start(), which puts the clock at 0, or at the end when running backward.
        // With openness_ at 0.6 and 150 ms the clock is set to 90.
        openAnimation_.setCurrentTime(int(openness_ * ml.openMs));
    }
    // Needed even without an animation: a text replacing the spinner changes the height of an open
    // body.
    updateGeometry();
    place();
}

// The full height of the open body, margins included. Hidden widgets take no room in the layout,
// so it follows whichever of text, failure and spinner is shown.
int MsgExpandable::bodyHeight(int width) const
{
    QLayout* layout = body_->layout();
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

int MsgExpandable::heightForWidth(int width) const
{
    const auto& ml = myStyles().menu.mail;
    // With a bar of 40 and a body of 120, a half-open item is 40 + 60 = 100 high.
    return ml.barHeight + qRound(openness_ * bodyHeight(width));
}

QSize MsgExpandable::sizeHint() const
{
    // The floor of 200 keeps an item that is still very narrow from asking for the height of a
    // text wrapped into a thin column.
    const int width = qMax(200, this->width());
    return QSize(width, heightForWidth(width));
}

void MsgExpandable::resizeEvent(QResizeEvent*)
{
    place();
}

void MsgExpandable::place()
{
    const auto& ml = myStyles().menu.mail;
    bar_->setGeometry(0, 0, width(), ml.barHeight);
    const int full = bodyHeight(width());
    // The body gets its full height at every stage, so its text is not laid out anew while it
    // opens.
    body_->setGeometry(0, ml.barHeight, width(), full);
    // Hidden when fully closed, so the retry button and the text cannot take focus.
    body_->setVisible(openness_ > 0);
    // The body shows as far as the item is open; the rest is cut off by the item's edge.
    const int wanted = heightForWidth(width());
    // setFixedHeight() resizes the item and so leads back here through resizeEvent(). The
    // comparison ends that loop, as the height then matches.
    if (height() != wanted)
        setFixedHeight(wanted);
}

void MsgExpandable::paintEvent(QPaintEvent*)
{
    const auto& ml = myStyles().menu.mail;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ml.itemEdge, 1));
    p.setBrush(ml.itemFill);
    // Half a pixel in on each side, so the one-pixel edge falls on whole pixels and is not cut.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ml.itemRadius, ml.itemRadius);
}

// ---------------------------------------------------------------------------------------------

MsgDialog::MsgDialog(kit::MailBox* box, QWidget* parent)
    : QWidget(parent), box_(box ? box : new kit::MailBox({}, {}, this))
{
    const auto& ml = myStyles().menu.mail;
    // A box passed in is taken over and is deleted with the dialog. One made here has the dialog
    // as its parent already.
    if (box)
        box->setParent(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ml.gap);

    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("mailCard"));
    card->setFixedHeight(ml.boxHeight);
    auto* cardFill = new QVBoxLayout(card);
    cardFill->setContentsMargins(0, 0, 0, 0);

    // The card holds three panes, this one, the list and the failure, and showLoading() leaves
    // exactly one of them unhidden.
    loading_ = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading_);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(new kit::Spinner(QColor::fromRgba(my_palette::goldDeep), ml.spinner, ml.spinnerStroke), 0,
                             Qt::AlignHCenter);
    auto* loadingText = new QLabel(i18n("loading"));
    loadingText->setAlignment(Qt::AlignCenter);
    kit::applyText(loadingText, {.fontSize = ml.textSize, .color = ml.hint});
    loadingColumn->addWidget(loadingText);
    loadingColumn->addStretch(1);
    cardFill->addWidget(loading_);

    auto* listBody = new QWidget;
    list_ = new QVBoxLayout(listBody);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(ml.itemGap);
    // Stays last in the layout, pushing the items to the top when they do not fill the card.
    list_->addStretch(1);
    area_ = kit::verticalScroller(listBody, my_style::styleSet().scrollBar);
    cardFill->addWidget(area_);
    failed_ = kit::PageScaffold::forPart(my_style::styleSet().page);
    cardFill->addWidget(failed_);
    column->addWidget(card);

    hint_ = new QLabel(i18n("brulMailBoxHint"));
    hint_->setWordWrap(true);
    kit::applyText(hint_, {.fontSize = ml.hintSize, .color = ml.hint});
    column->addWidget(hint_);

    // Connected before load(), so that nothing the box reports while loading is missed.
    connect(box_, &kit::MailBox::listChanged, this, &MsgDialog::showList);
    connect(box_, &kit::MailBox::loadingChanged, this, &MsgDialog::showLoading);
    showLoading(false);
    box_->load();
}

// Read from the layout, as the hash by id has no order. The stretch at the end has no widget and
// is passed over.
QList<MsgExpandable*> MsgDialog::items() const
{
    QList<MsgExpandable*> shown;
    for (int i = 0; i < list_->count(); ++i)
        if (auto* item = qobject_cast<MsgExpandable*>(list_->itemAt(i)->widget()))
            shown << item;
    return shown;
}

bool MsgDialog::showsLoading() const
{
    return !loading_->isHidden();
}

void MsgDialog::showLoading(bool loading)
{
    // A list that could not be read is not an empty box: the failure, and a way to load again.
    const bool failed = !loading && box_->listFailed();
    // A new attempt hides the earlier failure, because failed is false while loading.
    loading_->setVisible(loading);
    area_->setVisible(!loading && !failed);
    failed_->setVisible(failed);
    if (failed)
        failed_->showFailed(box_->listFailureText(), [this] { box_->load(); });
}

void MsgDialog::showList()
{
    // Each mail keeps its own item (and with it its open body) wherever the list now puts it.
    QHash<qint64, QPointer<MsgExpandable>> kept;
    for (const InboxMail& mail : box_->mails()) {
        // An id listed twice gets one item, at its first place.
        if (kept.contains(mail.id))
            continue;
        // Taking the item out of items_ leaves there, after the loop, just the mails that are no
        // longer listed.
        MsgExpandable* item = items_.take(mail.id);
        if (!item)
            item = new MsgExpandable(box_, mail.id);
        // A kept item needs this for its new date, title and dot.
        item->showMail(mail);
        kept.insert(mail.id, item);
        // Taken out first so that a kept item moves instead of standing in the layout twice; for a
        // new item this does nothing.
        list_->removeWidget(item);
        // The number kept so far gives the position, always ahead of the stretch. If 7 and 5 are
        // shown and the list is now 9, 7, then 9 is made at 0, 7 goes to 1, and 5 is left over and
        // deleted below.
        list_->insertWidget(int(kept.size()) - 1, item);
    }
    // Deleting a widget also removes it from the layout, and a null pointer here is harmless.
    for (const QPointer<MsgExpandable>& gone : std::as_const(items_))
        delete gone.data();
    items_ = kept;
}
