/*
 * Builds the feedback panel and ties its widgets to two helpers: form_, which holds the chosen
 * kind and sends, and fields_, which holds the inputs. A chip's tap changes the form first, and
 * the chips are then redrawn from it, so the form alone decides what is chosen. A submit gives the
 * kit a step that reads the fields into the form and callbacks that close the dialog or tell the
 * result. Texts are set in one routine, run at the end of the constructor and again on each change
 * of language. The panel gets its size and place from show(), which follows the window.
 */
#include "dialog/feedback_dialog.h"

#include "component/icon_button.h"
#include "component/linear_button.h"
#include "component/origin_style.h"
#include "dialog/model_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "flows/failure_handler.h"
#include "flows/form_outcome.h"
#include "kit/flow_layout.h"
#include "kit/form.h"
#include "kit/form_field.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/text_rules.h"
#include "util/route_util.h"
#include "util/type_util.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The chips are made in this order, and other methods find a chip in chips_ by int(type). The
// order must therefore match the numeric values of the enum, from 0 and without gaps; a kind put
// elsewhere would get another kind's text and look.
constexpr FeedbackType kKinds[] = {FeedbackType::game, FeedbackType::agentFraud, FeedbackType::login,
                                   FeedbackType::dealerComplaint, FeedbackType::other};

// A section title: a small upright bar in the accent colour, then the title in white.
class TitleRow : public QWidget {
public:
    TitleRow(const char* key, QWidget* parent) : QWidget(parent), key_(key)
    {
        const auto& fb = originStyles().feedback;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(fb.gap);
        auto* bar = new QWidget(this);
        bar->setFixedSize(fb.titleBar);
        // A plain child widget paints no background by itself. With this on, Qt fills it with the
        // palette's Window colour, which is set below.
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, fb.titleBarFill);
        bar->setPalette(palette);
        row->addWidget(bar);
        title_ = new QLabel(this);
        kit::applyText(title_, {.fontSize = fb.titleSize, .weight = QFont::Bold, .color = Qt::white});
        row->addWidget(title_, 1);
        retranslate();
    }
    void retranslate() { title_->setText(i18n(key_)); }

private:
    // The pointer is kept, not a copy of the text, so the key must live as long as the row; it is
    // read again on each change of language.
    const char* key_;
    QLabel* title_;
};

// The look of a chip in either state; only the fill and the text colour differ, so a tap never
// changes its shape. The radius is half the height, which makes the ends round: a height of 31
// gives 15.5, as the division is not an integer one.
kit::ButtonStyle chipLook(bool chosen)
{
    const auto& fb = originStyles().feedback;
    return {.size = QSize(0, fb.chipHeight),
            .padding = QMargins(fb.chipPadding, 0, fb.chipPadding, 0),
            .radius = fb.chipHeight / 2.0,
            .fill = chosen ? fb.chipOn : fb.chipOff,
            .text = {.fontSize = fb.chipSize, .color = chosen ? fb.chipOnText : fb.chipOffText}};
}

// The style of the contact fields, made from the shared field style on the first call and then
// kept for the whole run. Later changes to the layout's styles do not reach it, and the returned
// reference stays valid.
const kit::FieldStyle& contactStyle()
{
    static const kit::FieldStyle style = kit::variant(origin_style::styleSet().field, [](kit::FieldStyle& s) {
        const auto& fb = originStyles().feedback;
        s.height = fb.rowHeight;
        s.radius = fb.fieldRadius;
        s.fill = fb.fieldFill;
        // The border has the fill's colour, so it cannot be told from the field until the focus
        // colour replaces it.
        s.border = fb.fieldFill;
        s.focusBorder = fb.fieldFocus;
        s.text = {.fontSize = fb.textSize, .color = fb.fieldText};
        s.hint = fb.hint;
        s.hintMinSize = fb.hintMinSize;
        s.errorLines = 0;
    });
    return style;
}

// The report's box: the field of several lines on the light fill.
class ReportBox : public QWidget {
public:
    // Takes the field into its own layout, which also makes the box the field's parent. The box
    // itself is built without a parent and gets one when the column's layout takes it.
    explicit ReportBox(QPlainTextEdit* field)
    {
        const auto& fb = originStyles().feedback;
        setFixedHeight(fb.remarkHeight);
        auto* fill = new QVBoxLayout(this);
        fill->setContentsMargins(6, 6, 6, 6);
        fill->addWidget(field);
        // The margin of 6 pixels belongs to the box and not to the field, so a press there has to
        // be passed on for the whole light area to act as the input.
        kit::focusOnPress(this, field);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& fb = originStyles().feedback;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(rect(), fb.fieldRadius, fb.fieldRadius);
        p.fillPath(box, fb.fieldFill);
    }
};

}  // namespace

FeedbackDialog::FeedbackDialog(kit::FeedbackForm::Send send, QWidget* parent) : QWidget(parent), form_(std::move(send))
{
    const auto& fb = originStyles().feedback;
    // The fill has rounded corners; what lies outside them must stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(fb.headerHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(fb.padding, 0, fb.padding, 0);
    headerRow->addStretch(1);
    close_ = IconButton::picture(QStringLiteral("assets/menu/close.png"), QSize(fb.closeSize, fb.closeSize),
                                 [this] { dismiss(); }, header);
    headerRow->addWidget(close_);
    fill->addWidget(header);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(fb.padding, 0, fb.padding, fb.padding);
    column->setSpacing(fb.gap);

    titles_ << new TitleRow(tk("selectTypeTitle"), body);
    column->addWidget(titles_.last());
    auto* chips = new QWidget(body);
    auto* flow = new kit::FlowLayout(fb.gap, chips);
    flow->setContentsMargins(0, 0, 0, 0);
    for (FeedbackType type : kKinds) {
        // The chip starts with no text and the unchosen look; retranslate() gives it both at the
        // end of the constructor. The type is captured by value because the tap comes long after
        // the loop has ended.
        auto* chip = new kit::Button(QString(), chipLook(false), [this, type] { toggle(type); }, chips);
        chip->setObjectName(type_util::feedbackTypeToText(type));
        flow->addWidget(chip);
        chips_ << chip;
    }
    column->addWidget(chips);

    titles_ << new TitleRow(tk("reportDetailTitle"), body);
    column->addWidget(titles_.last());
    // This sets fields_.report, which the box, the counter and the connection below use at once,
    // so it has to come before them.
    fields_.makeReport({.fontSize = fb.textSize, .color = fb.fieldText}, fb.hint);
    column->addWidget(new ReportBox(fields_.report));
    counter_ = new QLabel(body);
    counter_->setAlignment(Qt::AlignRight);
    kit::applyText(counter_, {.fontSize = fb.counterSize, .color = fb.counter});
    column->addWidget(counter_);
    connect(fields_.report, &QPlainTextEdit::textChanged, this, [this] { counter_->setText(counterText()); });
    // The signal reports only later edits, so the first count is written by hand: an empty report
    // shows "0/250".
    counter_->setText(counterText());

    titles_ << new TitleRow(tk("contactInformation"), body);
    column->addWidget(titles_.last());
    // The labels in one column and the fields in another, their parts of the width shared once:
    // a label longer than its part ("Điện thoại") widens the column for every row, so the fields
    // still start at one line, where a row of its own pushed only its field aside.
    auto* contacts = new QWidget(body);
    auto* grid = new QGridLayout(contacts);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(fb.gap);
    grid->setVerticalSpacing(fb.gap);
    grid->setColumnStretch(0, fb.labelParts);
    grid->setColumnStretch(1, fb.fieldParts);
    int at = 0;
    for (const auto contact : kit::FeedbackFields::kContacts) {
        auto* label = new QLabel(contacts);
        // The label carries its own translation key, stored as a copy of the bytes, so that
        // retranslate() needs no second list kept in step with rowLabels_.
        label->setProperty("key", QByteArray(kit::FeedbackFields::labelKey(contact)));
        kit::applyText(label, {.fontSize = fb.labelSize, .color = Qt::white});
        rowLabels_ << label;
        grid->addWidget(label, at, 0);
        grid->addWidget(fields_.makeContact(contact, contactStyle(), contacts), at, 1);
        grid->setRowMinimumHeight(at, fb.rowHeight);
        ++at;
    }
    column->addWidget(contacts);

    column->addSpacing(fb.gap);
    submit_ = new LinearButton(fb.buttonSize.width(), fb.buttonSize.height(), QString(), fb.buttonTextSize,
                               Qt::white, [this] { submit(); }, {}, QPointF(0, -1), QPointF(0, 1), body);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    // Takes up the spare height when the panel is taller than the content, so the rows stay
    // together at the top.
    column->addStretch(1);

    QScrollArea* area = kit::verticalScroller(
        body, kit::variant(origin_style::styleSet().scrollBar, [](kit::ScrollBarStyle& s) { s.width = originStyles().feedback.scrollBarWidth; }));
    // Only the body scrolls. The header lies outside the area, so the cross stays in reach however
    // far the player has scrolled.
    fill->addWidget(area, 1);

    // A tap while a request runs sends nothing: the button says so by its look.
    form_.setOnSendingChanged([this](bool sending) { submit_->setEnabled(!sending); });
    // Fills in the texts left empty above. It goes through the titles, chips, labels, fields and
    // submit button, so all of them must exist by now.
    retranslate();
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &FeedbackDialog::retranslate);
}

FeedbackDialog::~FeedbackDialog() = default;

// Returns null when no route could be opened. The placement is manual, so the geometry is set
// here, at once and after each resize of the layer.
engine::Route* FeedbackDialog::show(QWidget* context, kit::FeedbackForm::Send send)
{
    auto* dialog = new FeedbackDialog(std::move(send));
    engine::Route* route = origin_layout::openDialog(dialog, context, true, engine::Route::Placement::Manual);
    if (!route)
        return nullptr;
    // In the middle, a share of the window whatever size it takes.
    const auto place = [dialog = QPointer<FeedbackDialog>(dialog)](const QSize& window) {
        const auto& fb = originStyles().feedback;
        if (!dialog)
            return;
        // With shares of four fifths and two thirds, a window of 1000 by 600 gives a panel of 800
        // by 400 with its corner at (100, 100).
        const QSize size(qRound(window.width() * fb.widthShare), qRound(window.height() * fb.heightShare));
        dialog->setGeometry(QRect(QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2), size));
    };
    // The resize signal is connected only after this, so the present size has to be applied by
    // hand.
    place(route->layer()->size());
    // With the dialog as the context object, Qt drops the connection when the dialog is deleted.
    QObject::connect(route, &engine::Route::layerResized, dialog, place);
    return route;
}

QAbstractButton* FeedbackDialog::kindChip(FeedbackType type) const
{
    // value() gives null for an index outside the list, where at() would assert.
    return chips_.value(int(type));
}

QString FeedbackDialog::counterText() const
{
    // The size counts UTF-16 units, not visible characters: "hello" gives "5/250", while a single
    // emoji may count as two or more.
    return QStringLiteral("%1/%2").arg(fields_.report->toPlainText().size()).arg(kit::FeedbackForm::remarkRule.maxLength);
}

QLineEdit* FeedbackDialog::phoneField() const { return fields_.phone->edit(); }
QLineEdit* FeedbackDialog::telegramField() const { return fields_.telegram->edit(); }
QLineEdit* FeedbackDialog::whatsappField() const { return fields_.whatsapp->edit(); }

void FeedbackDialog::toggle(FeedbackType type)
{
    form_.toggle(type);
    showChips();
}

// Redraws every chip, not just the tapped one, because a new choice also takes the mark from the
// former one. With no kind chosen no comparison holds, and all chips look unchosen.
void FeedbackDialog::showChips()
{
    for (FeedbackType type : kKinds) {
        // The cast holds because the constructor puts nothing but kit::Button into chips_.
        auto* chip = static_cast<kit::Button*>(chips_.at(int(type)));
        chip->setLook(chipLook(form_.kind == type));
    }
}

void FeedbackDialog::retranslate()
{
    for (QWidget* title : std::as_const(titles_))
        static_cast<TitleRow*>(title)->retranslate();
    for (FeedbackType type : kKinds)
        chips_.at(int(type))->setText(type_util::getFeedbackTitle(type));
    showChips();
    for (QLabel* label : std::as_const(rowLabels_))
        label->setText(i18n(label->property("key").toByteArray().constData()));
    fields_.retranslate();
    submit_->setText(i18n("submitTitle"));
}

// Does nothing when the dialog stands on no route, for instance when it was built without show().
void FeedbackDialog::dismiss()
{
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

// Reading the fields is passed on as a step instead of being done here, so the kit decides when
// the form takes over what was typed.
void FeedbackDialog::submit()
{
    kit::submitTapped(
        this, form_, [this] { form_.take(fields_); },
        kit::FormOutcomeLook<FeedbackDialog>{
            .close = [](FeedbackDialog& dialog) { dialog.dismiss(); },
            .tellSent =
                [](QWidget* navigator) {
                    // Shown on the navigator and not on the dialog, which has been told to close
                    // once the feedback is sent.
                    ModelDialog::show(navigator, ModelDialog::closeMessage(i18n("fbSuccessContent"), i18n("fbSuccessTitle")));
                },
            // Closed before the answer came: nothing to close, nothing to tell.
            .tellSentAfterClosing = false,
            .tellNotSent =
                [](FeedbackDialog& dialog, const kit::SubmitResult& result) {
                    // A refusal is told as well as a failure: the form keeps everything for another try.
                    ModelDialog::show(&dialog, ModelDialog::closeMessage(result.text, i18n("fbFailedTitle")));
                }},
        "feedback");
}

void FeedbackDialog::paintEvent(QPaintEvent*)
{
    const auto& fb = originStyles().feedback;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient is made anew on each paint from the current height, so it spans the whole panel
    // after a resize too.
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, fb.panelTop);
    shade.setColorAt(1, fb.panelBottom);
    kit::fillRounded(p, rect(), fb.radius, shade);
}

void FeedbackDialog::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the fields puts the keyboard away.
    kit::backgroundPressed(this, event);
    QWidget::mousePressEvent(event);
}
