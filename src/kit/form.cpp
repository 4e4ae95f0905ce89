#include "kit/form.h"

#include <QApplication>
#include <QLineEdit>

namespace kit {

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
    if (QWidget* focused = QApplication::focusWidget(); focused && owner_ && owner_->isAncestorOf(focused))
        focused->clearFocus();
    if (!validate())
        return;
    busy_ = true;
    QCoro::connect(run_(), this, [this] { busy_ = false; });
}

}  // namespace kit
