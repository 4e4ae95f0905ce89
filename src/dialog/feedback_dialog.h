#pragma once
// The default layout's feedback dialog: a dark rounded panel four fifths of the screen wide and
// two thirds high, a close cross in its header, and a scrolling column with the five kinds as
// chips (a second tap on the chosen one clears the choice), the report with its character count,
// the phone, Telegram and WhatsApp contacts, and the submit button. The settings drawer opens it;
// a tap beside it or the cross closes it and drops what was typed.
//
// The logic is the kit's FeedbackForm: nothing is checked on the device (without a chosen kind
// the site gets "other"), the texts go as typed, one request at a time (a tap while one runs
// sends nothing). Sent closes the dialog and says so; a refusal or a failure is told under
// "fbFailedTitle" and the form keeps everything. An answer that comes after the dialog closed
// changes nothing.

#include "flows/feedback_form.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace engine {
class Route;
}

class FeedbackDialog : public QWidget {
    Q_OBJECT
public:
    // Without `send` the feedback goes to the site.
    explicit FeedbackDialog(kit::FeedbackForm::Send send = {}, QWidget* parent = nullptr);
    ~FeedbackDialog() override;

    // Opens the dialog in the middle of the window of `context`.
    static engine::Route* show(QWidget* context, kit::FeedbackForm::Send send = {});

    // The chip of a kind (in the order game, agentFraud, login, dealerComplaint, other).
    QAbstractButton* kindChip(FeedbackType type) const;
    std::optional<FeedbackType> chosenKind() const { return form_.kind; }
    QPlainTextEdit* reportField() const { return fields_.report; }
    // The report's count, "typed/250".
    QString counterText() const;
    QLineEdit* phoneField() const;
    QLineEdit* telegramField() const;
    QLineEdit* whatsappField() const;
    QAbstractButton* submitButton() const { return submit_; }
    QAbstractButton* closeButton() const { return close_; }
    bool sending() const { return form_.sending(); }

    // A chip's tap.
    void toggle(FeedbackType type);
    // The submit button's tap.
    void submit();

signals:
    // A submit has ended (a tap while one ran is not one).
    void submitted(kit::SubmitResult::Status status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void retranslate();
    void showChips();
    void dismiss();

    kit::FeedbackForm form_;
    QAbstractButton* close_;
    QList<QWidget*> titles_;
    QList<QAbstractButton*> chips_;
    kit::FeedbackFields fields_;
    QLabel* counter_;
    QList<QLabel*> rowLabels_;
    QAbstractButton* submit_;
};
