#pragma once
// One input field of the log-in and sign-up dialogs: a rounded box holding the label at the left,
// a short divider and the text area, with the field's message under the box when it fails its
// check. The field checks itself after every edit of the user (and when the form asks).
//
// The label is drawn either whole or split into its single characters spread evenly over the
// label box (the Chinese labels, and every label of the log-in dialog).

#include "malaysia_app/widget/text_rules.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

class QVBoxLayout;

// The column of a log-in or sign-up dialog, laid out on `dialog`, opening with the site's logo.
QVBoxLayout* startSessionColumn(QWidget* dialog, const QString& logoUrl);

class SessionField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        const char* labelKey = "";
        // Answers the hint shown in the empty text area; none when empty.
        std::function<QString()> hint;
        // The message key shown when the trimmed text is empty; none for a field that never fails.
        const char* emptyMessageKey = nullptr;
        text_rules::CharSet chars = text_rules::CharSet::Alnum;
        int maxLength = 0;
        bool obscured = false;
    };

    explicit SessionField(Options options, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QString text() const;
    // The field's message ("" while it passes or has not been checked).
    QString error() const;

    // Checks the field, shows or clears its message, and answers whether it passes.
    bool validate();
    // Label box: its width and whether the label is spread character by character.
    void setLabelBox(int width, bool spread);
    // Reads the label and the hint again (language change, new account text).
    void retranslate();
    void refreshHint();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Label;
    Options m_options;
    QWidget* m_box;
    Label* m_label;
    QLineEdit* m_edit;
    QLabel* m_error;
};
