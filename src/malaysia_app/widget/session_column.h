#pragma once
// What the log-in and sign-up dialogs share besides their form fields (kit::FormField): the
// column they open with the site's logo.

#include <QString>

class QVBoxLayout;
class QWidget;

// The column of a log-in or sign-up dialog, laid out on `dialog`, opening with the site's logo.
QVBoxLayout* startSessionColumn(QWidget* dialog, const QString& logoUrl);
