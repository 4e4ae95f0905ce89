/*
 * Turns what was typed on a feedback screen into one request, and builds the fields it is typed
 * in. A screen makes its fields through FeedbackFields and copies their texts into the form with
 * take(); submit() then packs them into a UserFeedback and runs the sender through FormSubmitter.
 * The contact fields differ only by their row in one table, which gives the hint, limit and
 * keyboard.
 */
#include "flows/feedback_form.h"

#include "engine/localization.h"
#include "kit/form_field.h"
#include "networking/http_connect.h"

#include <QPlainTextEdit>

namespace kit {

// An empty function falls back to the site's request, so submit() can call send_ without a check.
FeedbackForm::FeedbackForm(Send send) : send_(send ? std::move(send) : siteSend()) {}

FeedbackForm::Send FeedbackForm::siteSend()
{
    return [](UserFeedback feedback) { return HttpConnect::instance().sendFeedback(std::move(feedback)); };
}

void FeedbackForm::toggle(FeedbackType type)
{
    if (kind == type)
        kind.reset();
    else
        kind = type;
}

UserFeedback FeedbackForm::feedback() const
{
    UserFeedback out;
    out.kind = kind.value_or(FeedbackType::other);
    out.remark = remark;
    out.phone = phone;
    out.telegram = telegram;
    out.whatsapp = whatsapp;
    return out;
}

// All four fields must have been made by then, as each pointer is read directly.
void FeedbackForm::take(const FeedbackFields& fields)
{
    remark = fields.report->toPlainText();
    phone = fields.phone->text();
    telegram = fields.telegram->text();
    whatsapp = fields.whatsapp->text();
}

QCoro::Task<SubmitResult> FeedbackForm::submit()
{
    // Taken now: the form may be gone when the answer comes.
    std::function<QCoro::Task<bool>()> request = [send = send_, body = feedback()] { return send(body); };
    co_return co_await submitThrough(std::move(request));
}

namespace {

// What sets a contact apart: its label, its hint, its rule, its keyboard, its name, its place.
struct ContactKind {
    const char* labelKey;
    const char* hintKey;
    text_rules::Rule rule;
    Qt::InputMethodHints keyboard;
    const char* name;
    // The pointer makeContact() sets, so one function can fill any of the three.
    FormField* FeedbackFields::*field;
};

// The contact's value is the index, so the rows must keep the enum's order: whatsapp is 2 and
// takes the third row.
const ContactKind& kindOf(FeedbackFields::Contact contact)
{
    static const ContactKind kinds[] = {
        {tk("feedbackPNTitle"), tk("feedbackPNHint"), FeedbackForm::phoneRule, Qt::ImhDialableCharactersOnly, "phone",
         &FeedbackFields::phone},
        {tk("feedbackTelegramTitle"), tk("feedbackTelegramHint"), FeedbackForm::contactRule, Qt::ImhNone, "telegram",
         &FeedbackFields::telegram},
        {tk("feedbackWATitle"), tk("feedbackWAHint"), FeedbackForm::contactRule, Qt::ImhNone, "whatsapp",
         &FeedbackFields::whatsapp},
    };
    return kinds[int(contact)];
}

}  // namespace

const char* FeedbackFields::labelKey(Contact contact)
{
    return kindOf(contact).labelKey;
}

void FeedbackFields::makeReport(const TextStyle& text, const QColor& hint)
{
    // Made without a parent: the screen's layout has to adopt it.
    report = new QPlainTextEdit;
    report->setObjectName(QStringLiteral("report"));
    report->setFrameShape(QFrame::NoFrame);
    // The viewport fills its own background, so this goes off as well as the Base colour being
    // made transparent below.
    report->viewport()->setAutoFillBackground(false);
    report->setPlaceholderText(i18n("contentlimithint"));
    QPalette palette = report->palette();
    palette.setColor(QPalette::Text, text.color);
    palette.setColor(QPalette::PlaceholderText, hint);
    palette.setColor(QPalette::Base, Qt::transparent);
    report->setPalette(palette);
    report->setFont(text.font());
    text_rules::apply(report, FeedbackForm::remarkRule.chars, FeedbackForm::remarkRule.maxLength);
}

FormField* FeedbackFields::makeContact(Contact contact, const FieldStyle& style, QWidget* parent)
{
    const ContactKind& kind = kindOf(contact);
    const char* hintKey = kind.hintKey;
    // The hint is a function rather than a text, so that it can be asked for again in another
    // language.
    auto* field = new FormField({.hint = [hintKey] { return i18n(hintKey); },
                                 .chars = kind.rule.chars,
                                 .maxLength = kind.rule.maxLength,
                                 .inputHints = kind.keyboard},
                                style, parent);
    field->setObjectName(QString::fromLatin1(kind.name));
    this->*kind.field = field;
    return field;
}

void FeedbackFields::retranslate()
{
    report->setPlaceholderText(i18n("contentlimithint"));
    for (FormField* field : {phone, telegram, whatsapp})
        field->refreshHint();
}

}  // namespace kit
