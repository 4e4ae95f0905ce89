#pragma once
// The labelled text field of the default game point centre's forms (deposit, withdrawal, adding
// a bank account, account binding): the kit's form field in the centre's look (a white label over
// a white box, a red " * " before a required one, a darkened box when read-only, a red border
// without words while the check fails). The check runs as the player types; the field reports
// each edit with whether it failed (FormField::edited).

#include "kit/form_field.h"

class GamePointTextFeild : public kit::FormField {
    Q_OBJECT
public:
    explicit GamePointTextFeild(Options options, QWidget* parent = nullptr);
};
