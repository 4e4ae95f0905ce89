/*
 * Fetches a list of contacts when constructed and turns it into rows in a scroll area. The
 * constructor builds the spinner and an empty, hidden list, then starts load as a detached task.
 * When the answer comes, load stores it, clears busy_, has showContacts swap the spinner for the
 * rows, and emits loaded. showContacts appends without clearing first, so it relies on running
 * once per dialog. Taps on link texts end in openLink, which decides again whether the text may be
 * opened.
 */
#include "dialog/contactus_dialog.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/navigator.h"
#include "engine/qr_view.h"
#include "flows/contacts.h"
#include "kit/button.h"
#include "kit/fit_text.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/scroll_bars.h"
#include "kit/spinner.h"
#include "kit/text_label.h"
#include "util/url_policy.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* line(const QString& text, QWidget* parent)
{
    const auto& ct = originStyles().contact;
    QLabel* label = kit::wrappedLabel(text, {.fontSize = ct.textSize, .color = ct.text}, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

ContactusDialog::ContactusDialog(QSize screen, QWidget* parent) : QWidget(parent), screen_(screen)
{
    const auto& ct = originStyles().contact;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(ct.padding, ct.padding, ct.padding, ct.padding);
    spinner_ = new kit::Spinner(Qt::white, 36, 3, this);
    column->addWidget(spinner_, 0, Qt::AlignCenter);

    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the viewport's width, which gives the rows a width to be centred in.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    kit::styleScrollBars(scroll, origin_style::styleSet().scrollBar);
    list_ = new QWidget;
    rowsLayout_ = new QVBoxLayout(list_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(ct.rowGap);
    // The stretch stays last in the layout and holds the rows at the top when they do not fill the
    // height.
    rowsLayout_->addStretch(1);
    scroll->setWidget(list_);
    // Must follow setWidget, which switches the background fill on; otherwise the list would cover
    // the panel colour painted below.
    list_->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    scroll->hide();

    // Set before load is called: the task runs at once up to its first wait, and it clears the
    // flag when it ends. For the same reason the widgets are all built by now.
    busy_ = true;
    kit::detach(load(), "contacts");
}

ContactusDialog::~ContactusDialog() = default;

engine::Route* ContactusDialog::show(QWidget* context)
{
    // The navigator's size becomes screen_, from which the row width is worked out, so without a
    // navigator no dialog is made and the result is null.
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    return origin_layout::openSheet(new ContactusDialog(navigator->size()), context, &ContactusDialog::sheetHeight);
}

int ContactusDialog::sheetHeight(QSize window) {
    const auto& ct = originStyles().contact; return qRound(window.height() * ct.heightShare); }

bool ContactusDialog::isLink(const QString& text) { return url_policy::isLink(text); }

QList<QWidget*> ContactusDialog::rows() const { return rows_; }

QCoro::Task<void> ContactusDialog::load()
{
    // The list meant for visitors, or for members, as the session is now. It never fails: a
    // failure answers an empty list.
    const auto answer = co_await kit::guarded(this, kit::contacts::forSession());
    // A dropped answer ends the task before it touches a member or emits the signal.
    if (answer.dropped)
        co_return;
    contacts_ = answer.value.value_or(QList<OnlineService>{});
    // The flag and the rows are settled before the signal goes out, so a listener of loaded finds
    // the finished state.
    busy_ = false;
    showContacts();
    emit loaded();
}

void ContactusDialog::showContacts()
{
    const auto& ct = originStyles().contact;
    spinner_->hide();
    scroll_->show();
    // The share applies on narrow screens and the cap on wide ones. With a cap of 600 and a share
    // of 0.9, a screen of 400 gives 360 and one of 1000 gives 600.
    const int rowWidth = qMin(ct.rowWidth, qRound(screen_.width() * ct.rowShare));
    for (const OnlineService& contact : contacts_) {
        auto* row = new QWidget(list_);
        row->setFixedWidth(rowWidth);
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins(0, 0, 0, 0);
        const QString link = contact.link.value_or(QString());
        if (contact.link) {
            auto* qr = new engine::QrView(link, ct.qrSize, row);
            qr->setObjectName(QStringLiteral("contactQr"));
            cells->addWidget(qr, 0, Qt::AlignTop);
        }
        auto* texts = new QVBoxLayout;
        texts->addWidget(line(contact.type.value_or(QString()), row));
        texts->addWidget(line(contact.title.value_or(QString()), row));
        // Decides only the underline. The button is made for plain texts too, and their taps are
        // stopped in openLink.
        const bool opens = isLink(link);
        kit::ButtonStyle linkLook = {
            .fill = Qt::NoBrush,
            .text = {.fontSize = ct.textSize, .color = ct.text, .underline = opens},
            .pressedShade = Qt::transparent};
        // A whole address beside the QR code ("https://example.invalid/livechat" is wider than a
        // phone leaves it): the player reads and taps what the code holds, not its first half.
        const int room = rowWidth - (contact.link ? ct.qrSize + qMax(0, cells->spacing()) : 0);
        // Measures with the button's own text style, changing only the size, so the measured width
        // matches the font that is drawn.
        linkLook.text.fontSize = kit::fittedPixelSize(qRound(ct.textSize), room, [&linkLook, &link](int pixelSize) {
            kit::TextStyle sized = linkLook.text;
            sized.fontSize = pixelSize;
            return QFontMetricsF(sized.font()).horizontalAdvance(link);
        }, ct.linkLeastTextSize);
        // The link is captured by value, as the tap comes long after this loop's variables are
        // gone. The measuring function above may hold references because it is used only within
        // its call.
        auto* linkText = new kit::Button(link, linkLook, [this, link] { openLink(link); }, row);
        linkText->setObjectName(QStringLiteral("contactLink"));
        texts->addWidget(linkText, 0, Qt::AlignRight);
        texts->addStretch(1);
        cells->addLayout(texts, 1);
        // The last item is the stretch, so count() - 1 is the place just before it. With two rows
        // present the count is 3, and the new row goes in at index 2, below the others.
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, row, 0, Qt::AlignHCenter);
        rows_.append(row);
    }
}

void ContactusDialog::openLink(const QString& text)
{
    if (isLink(text))
        url_policy::open(text, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebOnly);
}

void ContactusDialog::paintEvent(QPaintEvent*)
{
    const auto& ct = originStyles().contact;
    QPainter(this).fillRect(rect(), ct.panel);
}
