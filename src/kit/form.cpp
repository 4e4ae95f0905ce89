#include "kit/form.h"

#include "kit/detach.h"
#include "util/settled_task.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace kit {

namespace {

// The controller's run, after which the form takes submits again however the run ended; a failure
// that escaped the controller goes on to whoever detached this.
QCoro::Task<void> runThenRelease(QCoro::Task<void> run, std::function<void()> release)
{
    const Settled<bool> outcome = co_await settled(std::move(run));
    release();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
}

}  // namespace

void dropFocus(QWidget* scope)
{
    if (!scope)
        return;
    QWidget* focused = scope->window()->focusWidget();
    if (focused && (focused == scope || scope->isAncestorOf(focused)))
        focused->clearFocus();
}

void backgroundPressed(QWidget* scope, const QMouseEvent* event)
{
    if (!fieldAt(scope, event->position().toPoint()))
        dropFocus(scope);
}

bool controlAt(QWidget* scope, const QPoint& pos)
{
    if (fieldAt(scope, pos))
        return true;
    for (QWidget* w = scope->childAt(pos); w && w != scope; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            return true;
    return false;
}

Form::Form(QWidget* owner) : QObject(owner), owner_(owner) {}

FormField* Form::add(FormField* field)
{
    if (!fields_.isEmpty()) {
        FormField* previous = fields_.last();
        // The last field submitted until now; from here on it moves on to this one.
        disconnect(previous->edit(), &QLineEdit::returnPressed, this, &Form::submit);
        connect(previous->edit(), &QLineEdit::returnPressed, field->edit(), qOverload<>(&QWidget::setFocus));
    }
    connect(field->edit(), &QLineEdit::returnPressed, this, &Form::submit);
    connect(field, &FormField::edited, this, &Form::changed);
    fields_.append(field);
    return field;
}

bool Form::validate()
{
    bool valid = true;
    for (FormField* field : fields_)
        valid = field->validate() && valid;
    return valid;
}

bool Form::isComplete() const
{
    for (const FormField* field : fields_) {
        if (!field->passes())
            return false;
    }
    return true;
}

void Form::submit()
{
    if (busy_ || !run_)
        return;
    dropFocus(owner_);
    if (!validate())
        return;
    busy_ = true;
    // A controller that failed without showing it would otherwise leave the form dead: the failure
    // is shown over the screen and the form takes the next submit.
    detach(runThenRelease(run_(), [self = QPointer<Form>(this)] {
               if (self)
                   self->busy_ = false;
           }),
           owner_, "form submit");
}

}  // namespace kit
