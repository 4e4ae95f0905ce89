#pragma once
// The first-deposit bonus of the default deposit forms: "4. " and the giveaway title, the box
// with its label, and under it, when the type names a minimum, a warning line with that minimum.
// The box sets the form's bonus; it hands nothing over by itself.

#include <QWidget>

namespace kit {
class CheckBox;
class DepositForm;
}

class DepositBonus : public QWidget {
    Q_OBJECT
public:
    explicit DepositBonus(kit::DepositForm& form, QWidget* parent = nullptr);

    kit::CheckBox* box() const { return box_; }
    // Nullptr when the type names no minimum.
    QWidget* warning() const { return warning_; }

signals:
    void changed();

private:
    kit::CheckBox* box_;
    QWidget* warning_ = nullptr;
};
