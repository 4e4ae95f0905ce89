#pragma once
// The Malaysia feedback form: one of five kinds, the report, a phone number, a Telegram and a
// WhatsApp contact, and the submit button, in a box 500 high whose content scrolls, as wide as
// its frame allows. The pop menu shows it in the titled frame. Nothing is checked on the device (what is required is for
// the site to decide): without a chosen kind the site gets "other".
//
// The logic is the kit's FeedbackForm: one request at a time (a second tap while one is under
// way sends nothing); sent closes the dialog and says so; a refusal or a failure is told and
// leaves every typed text and the chosen kind in place.

#include "flows/feedback_form.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
namespace kit {
class GradientButton;
}

class SuggestDialog : public QWidget {
    Q_OBJECT
public:
    // Without `send` the feedback goes to the site.
    explicit SuggestDialog(kit::FeedbackForm::Send send = {}, QWidget* parent = nullptr);

    // The radio row of a kind (in the order game, agentFraud, login, dealerComplaint, other).
    QWidget* kindRow(FeedbackType type) const;
    std::optional<FeedbackType> chosenKind() const { return form_.kind; }
    QPlainTextEdit* reportField() const { return fields_.report; }
    QLineEdit* phoneField() const;
    QLineEdit* telegramField() const;
    QLineEdit* whatsappField() const;
    kit::GradientButton* submitButton() const { return submit_; }
    bool sending() const { return form_.sending(); }

    QSize sizeHint() const override;

    // The button's tap.
    void submit();
    void choose(FeedbackType type);

signals:
    // A submit has ended (a tap while one ran is not one).
    void submitted(kit::SubmitResult::Status status);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void retranslate();

    kit::FeedbackForm form_;
    QScrollArea* area_;
    QList<QWidget*> kinds_;
    kit::FeedbackFields fields_;
    kit::GradientButton* submit_;
};
