#pragma once
// The labelled text field of the report centre's money forms: the kit's form field in the forms'
// look (label over the box, a red " * " before a required one, a darkened box when read-only, a
// red outline without words while the check fails). The check runs as the player types; the
// field reports each edit with whether it failed (FormField::edited).

#include "kit/form_field.h"
#include "util/money_input.h"

class ReportDepositPointsTextFeild : public kit::FormField {
    Q_OBJECT
public:
    // In from the column's sides, as the forms' titles are.
    explicit ReportDepositPointsTextFeild(Options options, QWidget* parent = nullptr);
};
