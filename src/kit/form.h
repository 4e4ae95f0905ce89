#pragma once
// A form: its fields in order, their checks run together, and a controller coroutine that gets
// the form's values as a plain struct. Return in a field moves on to the next one and in the last
// one submits, like the form's button. A submit clears the focus (the keyboard goes), checks every
// field and shows each one's message, not only the first; only when all pass does it read the
// values and start the controller, and no second run starts while one is under way.
//
//     form->setController<LoginInput>([this] { return LoginInput{...}; },
//                                     [this](LoginInput input) { return logIn(std::move(input)); });
//
// The controller is a member coroutine (never a capturing lambda): it outlives the form when
// the screen closes mid-way and must check its screen after every await.

#include "kit/form_field.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

class QMouseEvent;

namespace kit {

// Puts the keyboard away: the field inside `scope` that holds the focus lets go of it (a tap beside
// a form's controls, a submit).
void dropFocus(QWidget* scope);

// What a dialog or page does with a press that reached it, no control under it having taken it: a
// press beside its fields puts the keyboard away. A press inside a field is the field's, which has
// put its cursor there; dropping the focus after it left what the player typed next nowhere.
void backgroundPressed(QWidget* scope, const QMouseEvent* event);

// Whether a control of `scope` (a field, a drop-down, a button) lies under `pos` and takes a tap
// there; a card that opens on a tap takes only the taps its controls leave.
bool controlAt(QWidget* scope, const QPoint& pos);

class Form : public QObject {
    Q_OBJECT
public:
    // `owner`: the screen the form lives in; the form dies with it.
    explicit Form(QWidget* owner);

    FormField* add(FormField* field);
    const QList<FormField*>& fields() const { return fields_; }

    // Checks every field, showing each one's message; whether all pass.
    bool validate();
    // Whether every field passes, showing nothing (a submit button's look).
    bool isComplete() const;

    template <typename Values>
    void setController(std::function<Values()> read, std::function<QCoro::Task<void>(Values)> run)
    {
        run_ = [read = std::move(read), run = std::move(run)] { return run(read()); };
    }

    // What the form's button does.
    void submit();
    // A run of the controller is under way.
    bool busy() const { return busy_; }

signals:
    // The player edited a field and its check has run.
    void changed();

private:
    QPointer<QWidget> owner_;
    QList<FormField*> fields_;
    std::function<QCoro::Task<void>()> run_;
    bool busy_ = false;
};

}  // namespace kit
