#pragma once
// The feedback form of every layout without its look (the Malaysia feedback dialog, the default
// and template-5 feedback dialogs): the kind, the report and three contacts as typed, the rules
// of their fields, and the one request of a submit. Nothing is checked on the device: what is
// required is for the site to decide; without a chosen kind the site gets "other" (5).
//
// One request at a time: a tap while one is under way sends nothing. The screen closes on sent
// and tells the player every other result; the form keeps what was typed.

#include "kit/form_submit.h"
#include "kit/style.h"
#include "model/user_feedback.h"
#include "kit/text_rules.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace kit {

class FormField;
struct FeedbackFields;

class FeedbackForm : public FormSubmitter {
public:
    // HttpConnect::sendFeedback or a double: true when the site took it.
    using Send = std::function<QCoro::Task<bool>(UserFeedback feedback)>;

    explicit FeedbackForm(Send send = siteSend());
    static Send siteSend();

    // The report: any character, at most 250. The phone: "+" and digits, at most 13. Telegram
    // and WhatsApp: any character, at most 13.
    static constexpr text_rules::Rule remarkRule{text_rules::CharSet::Any, 250};
    static constexpr text_rules::Rule phoneRule{text_rules::CharSet::Phone, 13};
    static constexpr text_rules::Rule contactRule{text_rules::CharSet::Any, 13};

    std::optional<FeedbackType> kind;
    QString remark;
    QString phone;
    QString telegram;
    QString whatsapp;

    // A radio button: the kind chosen. A chip: a second tap on the chosen one clears it.
    void choose(FeedbackType type) { kind = type; }
    void toggle(FeedbackType type);

    // What is sent, the texts as typed.
    UserFeedback feedback() const;
    // The texts of the screen's fields, as typed.
    void take(const FeedbackFields& fields);

    QCoro::Task<SubmitResult> submit();

private:
    Send send_;
};

// The report and the three contact fields of every layout's feedback screen, made alike: each
// with its rule, its hint, its keyboard and its name ("report", "phone", "telegram",
// "whatsapp"). The screen lays them out, puts a label beside a contact if it shows one, and
// draws the report's box.
struct FeedbackFields {
    enum class Contact { phone, telegram, whatsapp };
    static constexpr Contact kContacts[] = {Contact::phone, Contact::telegram, Contact::whatsapp};
    // The label of a contact (a translation key).
    static const char* labelKey(Contact contact);

    // The report: several lines in `text` on no fill of its own (the screen's box shows through),
    // its hint in `hint`.
    void makeReport(const TextStyle& text, const QColor& hint);
    FormField* makeContact(Contact contact, const FieldStyle& style, QWidget* parent = nullptr);
    // The hints in the current language.
    void retranslate();

    QPlainTextEdit* report = nullptr;
    FormField* phone = nullptr;
    FormField* telegram = nullptr;
    FormField* whatsapp = nullptr;
};

}  // namespace kit
