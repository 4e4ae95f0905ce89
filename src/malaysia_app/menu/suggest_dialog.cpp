/*
 * Lays out the feedback form in a scroll area: the kinds to choose from, the report, the contact
 * fields and the submit button. The rows keep no chosen state: a tap goes to choose, which stores
 * the kind in form_ and repaints them, and while painting each row compares the dialog's
 * chosenKind with its own. The typed text stays in the widgets of fields_ until submit, where
 * form_.take reads it. kit::submitTapped then drives the sending and reports back through the
 * callbacks given to it, which close the dialog or show a message.
 */
#include "malaysia_app/menu/suggest_dialog.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/form_outcome.h"
#include "kit/form.h"
#include "kit/form_field.h"
#include "kit/scroll_bars.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "util/type_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The rows are made in this order, and kindRow finds one by the number of its kind, so the order
// has to follow the enum's values counted from 0.
constexpr FeedbackType kKinds[] = {FeedbackType::game, FeedbackType::agentFraud, FeedbackType::login,
                                   FeedbackType::dealerComplaint, FeedbackType::other};

// A section heading: the title, under it the "required" note.
class Heading : public QWidget {
public:
    // The key is kept as a pointer and looked up again at each retranslate, so it has to outlive
    // the heading, as a string literal does.
    explicit Heading(const char* titleKey) : titleKey_(titleKey)
    {
        const auto& fb = myStyles().menu.feedback;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, fb.gap, 0, 0);
        column->setSpacing(2);
        title_ = new QLabel;
        kit::applyText(title_, {.fontSize = fb.headingSize, .weight = QFont::Bold, .color = fb.heading});
        note_ = new QLabel;
        kit::applyText(note_, {.fontSize = fb.noteSize, .color = fb.note});
        column->addWidget(title_);
        column->addWidget(note_);
        retranslate();
    }
    void retranslate()
    {
        title_->setText(i18n(titleKey_));
        note_->setText(QStringLiteral("*") + i18n("brulRequiredTitle"));
    }

private:
    const char* titleKey_;
    QLabel* title_;
    QLabel* note_;
};

// Leaves its pen, brush and antialiasing set on the painter: a caller that draws on must choose
// its own pen and brush, and KindRow relies on the antialiasing for its ring.
void paintBox(QPainter& p, const QRectF& box)
{
    const auto& fb = myStyles().menu.feedback;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fb.border, fb.boxBorder));
    p.setBrush(fb.boxFill);
    // The border is centred on the path, so the box is drawn in by half its width. With a border
    // of 2, a box of 100 by 40 runs from 1 to 99 and from 1 to 39, and the whole border lies
    // inside the widget.
    const qreal half = fb.boxBorder / 2;
    p.drawRoundedRect(box.adjusted(half, half, -half, -half), fb.boxRadius, fb.boxRadius);
}

// One kind: a radio button and the kind's title in a bordered box; a tap anywhere chooses it.
class KindRow : public Tappable<QWidget> {
public:
    // `dialog` is only stored here, as the rows are made while the dialog is still being
    // constructed. It is not owned; it stays valid because the dialog is the row's ancestor and
    // outlives it.
    KindRow(FeedbackType type, const SuggestDialog* dialog, std::function<void()> onTap)
        : Tappable<QWidget>(std::move(onTap)), type_(type), dialog_(dialog)
    {
        const auto& fb = myStyles().menu.feedback;
        setFixedHeight(fb.kindRowHeight);
        setObjectName(type_util::feedbackTypeToText(type));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& fb = myStyles().menu.feedback;
        QPainter p(this);
        paintBox(p, rect());
        // Asked at each paint, so a row shows a new choice only once it is repainted.
        const bool on = dialog_->chosenKind() == type_;
        // Centred in height: a ring of 16 in a row of 40 starts at (40 - 16) / 2 = 12.
        const QRectF ring(fb.boxInset, (height() - fb.radio) / 2.0, fb.radio, fb.radio);
        const qreal half = fb.radioRing / 2;
        p.setPen(QPen(on ? fb.radioOn : fb.border, fb.radioRing));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring.adjusted(half, half, -half, -half));
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(fb.radioOn);
            // drawEllipse takes radii here, hence the half: a dot of 8 is drawn with radii of 4.
            p.drawEllipse(ring.center(), fb.radioDot / 2.0, fb.radioDot / 2.0);
        }
        const kit::TextStyle style{.fontSize = fb.kindTextSize, .color = fb.text};
        p.setFont(style.font());
        p.setPen(style.color);
        // Keeps one inset between ring and text and one at the right end. In a row 300 wide with
        // an inset of 10 and a ring of 16, the ring ends at 26, and the text starts at 36 and is
        // 300 - 26 - 20 = 254 wide, so it ends at 290. A longer title is cut with an ellipsis.
        const QRect text(int(ring.right()) + fb.boxInset, 0, width() - int(ring.right()) - 2 * fb.boxInset, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(type_util::getFeedbackTitle(type_), Qt::ElideRight, text.width()));
    }

private:
    FeedbackType type_;
    const SuggestDialog* dialog_;
};

// The report's box: the field of several lines inside the bordered box.
class ReportBox : public QWidget {
public:
    explicit ReportBox(QPlainTextEdit* field)
    {
        const auto& fb = myStyles().menu.feedback;
        setFixedHeight(fb.reportHeight);
        auto* fill = new QVBoxLayout(this);
        fill->setContentsMargins(fb.boxInset / 2, fb.boxInset / 2, fb.boxInset / 2, fb.boxInset / 2);
        fill->addWidget(field);
        // The margin round the field belongs to the box, so a press there reaches the box and not
        // the field; this ties the two together.
        kit::focusOnPress(this, field);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintBox(p, rect());
    }
};

const kit::FieldStyle& contactStyle()
{
    // Built at the first call and then shared by all the contact fields, so the colours and sizes
    // are those in force at that moment.
    static const kit::FieldStyle style = kit::variant(my_style::styleSet().field, [](kit::FieldStyle& s) {
        const auto& fb = myStyles().menu.feedback;
        s.height = fb.fieldHeight;
        s.fill = fb.boxFill;
        s.border = fb.border;
        s.errorLines = 0;
    });
    return style;
}

}  // namespace

SuggestDialog::SuggestDialog(kit::FeedbackForm::Send send, QWidget* parent)
    : QWidget(parent), form_(std::move(send))
{
    const auto& fb = myStyles().menu.feedback;
    // Its fields run the width of the frame, as wide as the frame allows (a tablet's frame is
    // wider than the form's own least width).
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The frame holds the form at 2 from its panel's edge; the form keeps its headings and boxes
    // clear of the panel's border and of the scroll bar on its own.
    column->setContentsMargins(fb.sideInset, 0, fb.sideInset, 0);
    column->setSpacing(fb.gap);

    column->addWidget(new Heading(tk("selectTypeTitle")));
    // The row's place in kinds_ is its index in kKinds, which kindRow depends on. The lambda
    // copies `type`, as the loop variable is gone by the time of a tap.
    for (FeedbackType type : kKinds) {
        auto* row = new KindRow(type, this, [this, type] { choose(type); });
        kinds_ << row;
        column->addWidget(row);
    }

    column->addWidget(new Heading(tk("reportDetailTitle")));
    // Has to come before the ReportBox, which puts fields_.report into its layout and so becomes
    // its parent.
    fields_.makeReport({.fontSize = fb.kindTextSize, .color = fb.text}, fb.hint);
    column->addWidget(new ReportBox(fields_.report));

    column->addWidget(new Heading(tk("contactInformation")));
    for (const auto contact : kit::FeedbackFields::kContacts)
        column->addWidget(fields_.makeContact(contact, contactStyle()));

    column->addSpacing(fb.gap);
    submit_ = new kit::GradientButton(i18n("submitTitle"), [this] { submit(); }, fb.buttonHeight, fb.buttonWidth,
                               fb.buttonText, QFont::Bold, 0, CustomButtonType::purple);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    column->addSpacing(fb.gap);
    // Takes up the spare height when the form is shorter than the area, so that the rows stay
    // together at the top.
    column->addStretch(1);
    area_ = kit::verticalScroller(body, my_style::styleSet().scrollBar);
    fill->addWidget(area_);

    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &SuggestDialog::retranslate);
}

QSize SuggestDialog::sizeHint() const
{
    // The height comes from the style and not from the content: what does not fit is scrolled. The
    // width is still the layout's.
    const auto& fb = myStyles().menu.feedback;
    return QSize(QWidget::sizeHint().width(), fb.height);
}

QWidget* SuggestDialog::kindRow(FeedbackType type) const
{
    // QList::value gives nullptr for a number outside the list, where an index operator would not
    // be allowed to go: with five rows, 5 is already outside.
    return kinds_.value(int(type));
}

QLineEdit* SuggestDialog::phoneField() const { return fields_.phone->edit(); }
QLineEdit* SuggestDialog::telegramField() const { return fields_.telegram->edit(); }
QLineEdit* SuggestDialog::whatsappField() const { return fields_.whatsapp->edit(); }

void SuggestDialog::choose(FeedbackType type)
{
    form_.choose(type);
    // All the rows are repainted, since two of them change: the one that loses its dot and the one
    // that gains it.
    for (QWidget* row : std::as_const(kinds_))
        row->update();
}

void SuggestDialog::retranslate()
{
    for (Heading* heading : findChildren<Heading*>())
        heading->retranslate();
    fields_.retranslate();
    submit_->setLabelText(i18n("submitTitle"));
    // The rows store no title; they look it up while painting, so a repaint is enough to show it
    // in the new language.
    for (QWidget* row : std::as_const(kinds_))
        row->update();
}

void SuggestDialog::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the fields puts the keyboard away.
    kit::backgroundPressed(this, event);
    // QWidget's own handler ignores the press, so it travels on to the parent widget.
    QWidget::mousePressEvent(event);
}

void SuggestDialog::submit()
{
    // The fields are read by a lambda and not beforehand, so submitTapped decides when form_ takes
    // them over. `tellSent` is given a navigator and not the dialog, so the thanks do not need the
    // dialog to be open still. `tellNotSent` shows the result's own text over the dialog, which it
    // leaves open.
    kit::submitTapped(this, form_, [this] { form_.take(fields_); },
                      kit::FormOutcomeLook<SuggestDialog>{
                          .close = [](SuggestDialog& dialog) { my_dialog::closeRouteOf(&dialog); },
                          .tellSent = [](QWidget* navigator) { MyDialog::bunnyGirl(navigator, i18n("fbSuccessContent")); },
                          .tellNotSent =
                              [](SuggestDialog& dialog, const kit::SubmitResult& result) {
                                  // The form stays as it is so the player can send again; an
                                  // expired session is not ended from here.
                                  MyDialog::bunnyGirl(&dialog, result.text);
                              }},
                      "feedback");
}
