/*
 * Announcements are shown as a column of title buttons beside a panel with the chosen entry's
 * title, text and picture. Construction builds the child widgets, fills the column with empty
 * slots and starts the fetch; the answer fills entries_ and chooses the first one. From then on a
 * tap changes selected_ and both sides are rebuilt from that one index, which keeps them in step.
 * The panel's ground is painted by the widget itself, under children that layoutChildren() places
 * by hand.
 */
#include "malaysia_app/lobby/announce_content.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/solid_bar.h"
#include "kit/spinner.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "my_app.h"
#include "util/url_policy.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace announce_shapes {

// The outline of the small type label: a rounded top left corner, a square top right one and a
// right side that curves in towards the bottom. The corner measures are fixed pixels, so only the
// straight parts grow with the size.
QPainterPath typeShape(const QSizeF& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path;
    path.moveTo(10, 0);
    path.lineTo(w, 0);
    path.lineTo(w - 2, h / 2);
    path.quadTo(QPointF(w - 4, h - 4.0 / 3.0), QPointF(w - 12, h));
    // The arc that follows begins at (0, 10), and arcTo draws the straight left edge up to that
    // point by itself. It ends at (10, 0), where the path started.
    path.lineTo(0, h);
    // Angles run clockwise on the screen; Qt counts them the other way.
    path.arcTo(QRectF(0, 0, 20, 20), -180, -90);
    path.closeSubpath();
    return path;
}

// The ground of the chosen title, a bar whose right end is an arrow tip at half height. The last
// 20 pixels are the tip: at a width of 120 the straight top edge ends just before 100 and the tip
// reaches towards 120. Each bend is a curve that starts and ends 2.5 pixels from its corner.
QPainterPath selectShape(const QSizeF& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal a = w - 20;
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(a - 2.5, 0);
    path.quadTo(QPointF(a, 0), QPointF(a + 2.5, 2.5));
    path.lineTo(w - 2.5, h / 2 - 2.5);
    path.quadTo(QPointF(w, h / 2), QPointF(w - 2.5, h / 2 + 2.5));
    path.lineTo(a + 2.5, h - 2.5);
    path.quadTo(QPointF(a, h), QPointF(a - 2.5, h));
    path.lineTo(5, h);
    path.arcTo(QRectF(0, h - 10, 10, 10), -90, -90);
    path.lineTo(0, 5);
    path.arcTo(QRectF(0, 0, 20, 20), -180, -90);
    return path;
}

}  // namespace announce_shapes

// ---------------------------------------------------------------------------------------------

AnnounceButton::AnnounceButton(State state, const QString& text, std::function<void()> onTap, QWidget* parent)
    // Only a title that is not the chosen one answers a tap.
    : kit::Tappable<QWidget>(state == State::normal ? std::move(onTap) : std::function<void()>(), parent),
      state_(state),
      text_(text)
{
    const auto& nt = myStyles().lobby.notice;
    // The type label begins typeRise above the title's face, so the widget is higher than the face
    // by that much.
    setFixedHeight(nt.buttonHeight + nt.typeRise);
    // A button without a tap drops its own cursor and takes its parent's.
    if (state_ != State::normal)
        unsetCursor();
    // The chosen title needs an outline and is therefore a child widget. A normal title is written
    // in paintEvent(), and outlined_ stays null for it.
    if (state_ == State::selected) {
        kit::OutlinedText::Options options;
        options.outlineColor = myStyles().lable.titleOutline;
        options.style = {.fontSize = nt.buttonTextSize, .weight = QFont::Bold, .color = QColor::fromRgba(my_palette::white)};
        options.maxLines = 2;
        options.overflow = kit::TextOverflow::ellipsis;
        options.alignment = Qt::AlignLeft;
        outlined_ = new kit::OutlinedText(text_, options, this);
        outlined_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (state_ != State::empty) {
        kit::OutlinedText::Options options = my_style::goldText(nt.typeTextSize);
        options.maxLines = 1;
        options.overflow = kit::TextOverflow::ellipsis;
        type_ = new kit::OutlinedText(i18n("brulAnnounceType2Title"), options, this);
        // Presses on the label pass through it to the button underneath.
        type_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QSize AnnounceButton::sizeHint() const
{
    const auto& nt = myStyles().lobby.notice;
    return QSize(nt.columnWidth, nt.buttonHeight + nt.typeRise);
}

QRect AnnounceButton::face() const
{
    const auto& nt = myStyles().lobby.notice;
    return QRect(0, nt.typeRise, width(), nt.buttonHeight);
}

void AnnounceButton::resizeEvent(QResizeEvent*)
{
    const auto& nt = myStyles().lobby.notice;
    const QRect f = face();
    // The label starts at 0 and the face at typeRise, so the label covers typeHeight - typeRise of
    // the face. With a label of 20 and a rise of 8, the text starts 12 below the face's top.
    if (outlined_) {
        // Clear of the arrow at the right.
        const QRect text = f.adjusted(nt.buttonPadding, nt.typeHeight - nt.typeRise, -20, 0);
        const int h = qMin(text.height(), outlined_->heightForWidth(text.width()));
        outlined_->setGeometry(text.left(), text.top() + (text.height() - h) / 2, text.width(), h);
    }
    if (type_) {
        const int h = qMin(nt.typeHeight, type_->heightForWidth(nt.typeWidth));
        type_->setGeometry(0, (nt.typeHeight - h) / 2, nt.typeWidth, h);
    }
}

void AnnounceButton::paintEvent(QPaintEvent*)
{
    const auto& nt = myStyles().lobby.notice;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect f = face();
    switch (state_) {
    case State::selected: {
        // selectShape() draws from (0, 0), so the painter is moved to the face. The transform has
        // to be reset afterwards, because the type label below is drawn in the widget's own
        // coordinates.
        p.translate(f.topLeft());
        p.fillPath(announce_shapes::selectShape(QSizeF(f.size())),
                   kit::onBox(kit::verticalGradient(my_palette::noticeSelectedFill()), QRectF(QPointF(), QSizeF(f.size()))));
        p.resetTransform();
        break;
    }
    case State::normal:
    case State::empty: {
        p.setPen(state_ == State::normal ? QPen(nt.buttonEdge, 1) : Qt::NoPen);
        p.setBrush(state_ == State::normal ? nt.button : nt.slot);
        // Half a pixel inwards puts the one pixel edge on whole pixels instead of across two, and
        // inside the widget.
        p.drawRoundedRect(QRectF(f).adjusted(0.5, 0.5, -0.5, -0.5), nt.buttonRadius, nt.buttonRadius);
        if (state_ == State::normal) {
            QFont font = p.font();
            font.setPixelSize(nt.buttonTextSize);
            p.setFont(font);
            p.setPen(QColor::fromRgba(my_palette::white));
            const QRect text = f.adjusted(nt.buttonPadding, nt.typeHeight - nt.typeRise, -nt.buttonPadding, 0);
            // At most two lines, the second cut with an ellipsis.
            const QFontMetrics metrics(font);
            QString shown = text_;
            const QStringList words = text_.split(QLatin1Char(' '));
            QString first;
            int i = 0;
            // Words are gathered while they fit; the first is taken even when it is too wide, so
            // the first line is not left empty, and is cut below. With room for ten equally wide
            // letters, "Big Summer Bonus Event" stops at "Bonus": the first line is "Big Summer",
            // and "Bonus Event", eleven letters, is cut with an ellipsis.
            for (; i < words.size(); ++i) {
                const QString next = first.isEmpty() ? words[i] : first + QLatin1Char(' ') + words[i];
                if (metrics.horizontalAdvance(next) > text.width() && !first.isEmpty())
                    break;
                first = next;
            }
            // Words left over mean that the loop broke off, and they all go to the second line.
            if (i < words.size()) {
                const QString second = metrics.elidedText(words.mid(i).join(QLatin1Char(' ')), Qt::ElideRight, text.width());
                shown = metrics.elidedText(first, Qt::ElideRight, text.width()) + QLatin1Char('\n') + second;
            } else {
                shown = metrics.elidedText(first, Qt::ElideRight, text.width());
            }
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
        break;
    }
    }
    // Painted after the face, since the label lies partly over it. Its text is the child type_,
    // which draws on top of this.
    if (state_ != State::empty) {
        const QRectF label(0, 0, nt.typeWidth, nt.typeHeight);
        const QPainterPath shape = announce_shapes::typeShape(label.size());
        p.fillPath(shape, kit::onBox(kit::verticalGradient(my_palette::noticeTypeFill()), label));
        p.strokePath(shape, QPen(QBrush(kit::onBox(kit::verticalGradient(my_palette::noticeTypeEdge()), label)), 2));
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// The picture of an announcement: a tap follows its link.
QScrollArea* scrollArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport stays unfilled so that the ground painted by the widget behind shows through.
    area->viewport()->setAutoFillBackground(false);
    kit::styleScrollBars(area, my_style::styleSet().scrollBar);
    HoriScrollBehavior::apply(area);
    return area;
}

}  // namespace

AnnounceContent::AnnounceContent(ContentTyep kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    const auto& nt = myStyles().lobby.notice;
    spinner_ = new kit::Spinner(my_style::styleSet().page.spinner, nt.spinner, nt.spinnerStroke, this);
    loadingText_ = new QLabel(i18n("loading"), this);
    kit::applyText(loadingText_, my_style::styleSet().body);
    loadingText_->setAlignment(Qt::AlignCenter);

    column_ = scrollArea(this);
    auto* buttons = new QWidget;
    buttons->setAutoFillBackground(false);
    columnLayout_ = new QVBoxLayout(buttons);
    columnLayout_->setContentsMargins(0, 0, 0, 0);
    // Each button carries its typeRise strip above its face, so the strip is taken off the gap.
    // For a gap of 12 and a rise of 8 the spacing is 4, and the faces still stand 12 apart.
    columnLayout_->setSpacing(nt.buttonGap - nt.typeRise);
    column_->setWidget(buttons);
    buttons->setAutoFillBackground(false);  // setWidget() turned it on
    kit::styleScrollBars(column_, {.width = 0});

    panel_ = scrollArea(this);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(nt.lineGap);
    text_ = new QLabel(body);
    text_->setWordWrap(true);
    // Titles and texts are shown literally; markup in them is not interpreted.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    kit::applyText(text_, {.fontSize = nt.textSize, .color = QColor::fromRgba(my_palette::white)});
    // The one picture widget serves whichever entry is chosen: its link is looked up at the tap,
    // not stored here.
    picture_ = new Tappable<engine::NetworkImage>([this] { openPictureLink(); }, body);
    picture_->setFit(BoxFit::fitWidth);
    bodyLayout->addWidget(text_);
    bodyLayout->addWidget(picture_);
    bodyLayout->addStretch(1);
    panel_->setWidget(body);
    body->setAutoFillBackground(false);

    title_ = new QLabel(this);
    title_->setWordWrap(true);
    title_->setTextFormat(Qt::PlainText);
    kit::applyText(title_, {.fontSize = nt.titleSize, .weight = QFont::Bold, .color = QColor::fromRgba(my_palette::goldTop)});
    line_ = kit::solidBar(1, nt.line, this);

    // Both calls touch the widgets made above, so they come last. With no entries yet, they give a
    // column of empty slots and a hidden panel.
    showButtons();
    showPanel();
    QCoro::connect(fetchAnnouncement(), this, [] {});
}

AnnounceContent::~AnnounceContent() = default;

QSize AnnounceContent::sizeHint() const
{
    const auto& nt = myStyles().lobby.notice;
    const int panelWidth = qRound(nt.boxHeight * nt.panelWidthShare);
    // At this size the panel ends exactly at the column's right edge. In a narrower widget of the
    // same height it slides under the column.
    return QSize(nt.columnWidth + panelWidth, nt.boxHeight);
}

// Runs at once up to the co_await, so the spinner is up before the constructor returns; the rest
// follows when the answer comes.
QCoro::Task<void> AnnounceContent::fetchAnnouncement()
{
    loading_ = true;
    spinner_->show();
    loadingText_->show();
    column_->hide();
    update();
    const auto answer = co_await kit::guarded(this, kit::notices::announcements());
    // A dropped answer must leave before any member is touched.
    if (answer.dropped)
        co_return;
    // Cleared before showPanel() and the repaint, as both keep the panel away while it is set.
    loading_ = false;
    // Without a value the entries stay as they were: after a first fetch that means empty slots
    // and no panel. An empty list likewise chooses nothing.
    if (answer.value) {
        entries_ = *answer.value;
        if (!entries_.isEmpty())
            selected_ = 0;
    }
    spinner_->hide();
    loadingText_->hide();
    column_->show();
    showButtons();
    showPanel();
    update();
    emit loaded();
}

void AnnounceContent::selectBtn(int position)
{
    // The chosen entry is refused too, which spares a rebuild and keeps the panel's scroll
    // position.
    if (position < 0 || position >= entries_.size() || selected_ == position)
        return;
    selected_ = position;
    showButtons();
    showPanel();
}

void AnnounceContent::showButtons()
{
    const auto& nt = myStyles().lobby.notice;
    // Deleting the widgets takes their items out of the layout as well. The loop below then
    // removes what is left, such as the stretch of the previous round.
    qDeleteAll(buttons_);
    buttons_.clear();
    while (QLayoutItem* item = columnLayout_->takeAt(0))
        delete item;
    // With four slots, two entries give two titles and two empty slots, while six entries give six
    // titles and no empty slot.
    const int rows = qMax<int>(nt.emptySlots, int(entries_.size()));
    for (int i = 0; i < rows; ++i) {
        AnnounceButton::State state = AnnounceButton::State::empty;
        QString text;
        if (i < entries_.size()) {
            // An unset selected_ equals no row, so every title is then a normal one.
            state = selected_ == i ? AnnounceButton::State::selected : AnnounceButton::State::normal;
            text = entries_[i].title.value_or(QString());
        }
        auto* button = new AnnounceButton(state, text, [this, i] { selectBtn(i); });
        columnLayout_->addWidget(button);
        buttons_.append(button);
    }
    // Takes the spare height, so the buttons stay together at the top.
    columnLayout_->addStretch(1);
}

void AnnounceContent::showPanel()
{
    // The index is checked against the list as well, since entries_ can be replaced while
    // selected_ keeps its value.
    const bool shown = selected_ && *selected_ < entries_.size() && !loading_;
    title_->setVisible(shown);
    line_->setVisible(shown);
    panel_->setVisible(shown);
    if (!shown)
        return;
    const InboxMail& entry = entries_.at(*selected_);
    title_->setText(entry.title.value_or(QString()));
    text_->setText(entry.content.value_or(QString()));
    const QString image = entry.imagePath.value_or(QString());
    // Without an image the picture is only hidden and keeps its former address; the next entry
    // with an image sets a new one.
    picture_->setVisible(!image.isEmpty());
    if (!image.isEmpty())
        picture_->setUrl(QUrl(image));
    // The scroll area is reused, so a new entry would otherwise open where the last one was
    // scrolled to.
    panel_->verticalScrollBar()->setValue(0);
    // The title's height depends on its text and moves the line and the body under it.
    layoutChildren();
}

QString AnnounceContent::shownTitle() const
{
    // isHidden() asks whether the panel itself was hidden, so the answer also holds before the
    // window is on the screen.
    return panel_->isHidden() ? QString() : title_->text();
}

QString AnnounceContent::shownText() const
{
    return panel_->isHidden() ? QString() : text_->text();
}

void AnnounceContent::openPictureLink()
{
    // An unset or outdated index, or an entry without a link, makes the tap do nothing.
    if (!selected_ || *selected_ >= entries_.size())
        return;
    const QString link = entries_.at(*selected_).url.value_or(QString());
    if (link.isEmpty())
        return;
    // The link goes through url_policy, limited to the schemes named here; when it is not opened,
    // the user gets a dialog.
    if (!url_policy::open(link, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps))
        MyDialog::bunnyGirl(this, i18n("deviceNotSupport"));
}

// The panel stands at the right edge, as wide as its height asks for, but leaves at least half the
// button column uncovered. At 600 by 300, with a column of 200 and a share of 1.5, it may take
// 500, takes 450 and starts at 150.
QRect AnnounceContent::panelRect() const
{
    const auto& nt = myStyles().lobby.notice;
    const int panelWidth = qMin(width() - nt.columnWidth / 2, qRound(height() * nt.panelWidthShare));
    return QRect(width() - panelWidth, 0, panelWidth, height());
}

void AnnounceContent::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void AnnounceContent::layoutChildren()
{
    const auto& nt = myStyles().lobby.notice;
    // One spinner's height above the middle, to leave room for the text: at a height of 300 a
    // spinner of 40 starts at 90.
    spinner_->setGeometry((width() - nt.spinner) / 2, (height() - nt.spinner) / 2 - nt.spinner, nt.spinner,
                          nt.spinner);
    loadingText_->setGeometry(0, spinner_->geometry().bottom() + 1 + nt.lineGap, width(), nt.spinner);
    const QRect panel = panelRect();
    // In the 600 by 300 example the column covers 50 of the panel, so the contents are moved in by
    // 50 more than the padding and start clear of the buttons.
    const int overlap = qMax(0, nt.columnWidth - panel.left());  // under the button column
    const QRect inside = panel.adjusted(nt.panelPadding + overlap, nt.panelPadding, -nt.panelPadding,
                                        -nt.panelPadding);
    // The column stands over the panel's left edge.
    column_->setGeometry(0, 0, nt.columnWidth, height());
    // The title wraps, so its height can be known only once the inner width is. The line and the
    // body are then stacked from it.
    const int titleHeight = title_->heightForWidth(inside.width());
    title_->setGeometry(inside.left(), inside.top(), inside.width(), titleHeight);
    line_->setGeometry(inside.left(), inside.top() + titleHeight + nt.lineGap, inside.width(), 1);
    const int bodyTop = line_->geometry().bottom() + 1 + nt.lineGap;
    // QRect::bottom() is the last row inside, hence the 1 added. A tall title in a low widget
    // leaves the body a height of 0, not a negative one.
    panel_->setGeometry(inside.left(), bodyTop, inside.width(), qMax(0, inside.bottom() + 1 - bodyTop));
    column_->raise();
}

void AnnounceContent::paintEvent(QPaintEvent*)
{
    const auto& nt = myStyles().lobby.notice;
    // The ground appears only once loading is over, and then even when no entry is chosen. The
    // update() calls around the fetch make that change visible.
    if (loading_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(nt.panel);
    p.drawRoundedRect(QRectF(panelRect()), nt.panelRadius, nt.panelRadius);
}
