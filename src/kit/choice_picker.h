#pragma once
// The kit's one picker, as a phone offers a choice: the entries as a list in the layout's dialog
// frame (kit::LayoutKit::framed), the current one marked and in view; one tap on an entry chooses
// it and closes the list, a tap beside the list closes it without a choice. It scrolls as the
// kit's lists do. Each layout gives its look in its StyleSet (kit::PickerStyle).
//
// ChoiceBox is the box a form shows for such a choice (the bank of a new bank account, the
// language and theme of a drawer): the chosen entry and a small arrow; a tap opens the picker.
// The mouse wheel over it scrolls the page around it and never changes the choice.

#include "engine/navigator.h"
#include "kit/style.h"

#include <QAbstractButton>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QPainter;

namespace kit {

class ListView;

struct PickEntry {
    QString text;
    QIcon icon;  // none: the text alone
};

struct PickOptions {
    QString title;  // none: no title over the list
    QList<PickEntry> entries;
    int current = -1;  // -1: none marked
    // Draws entry `index` into `box` in the `ink` the row gives, instead of its icon and text
    // (a swatch of colours); none: the entries' icons and texts.
    std::function<void(QPainter& painter, const QRectF& box, int index, const QColor& ink)> paintEntry;
};

// Opens the picker over `context`; `chosen` is told the tapped entry's index (not when the list
// is closed without a choice, nor once `context` has gone). Answers the dialog's route.
engine::Route* pickChoice(QWidget* context, PickOptions options, std::function<void(int index)> chosen);
// The same in a look of the caller's (a variant of the layout's).
engine::Route* pickChoice(QWidget* context, PickOptions options, const PickerStyle& look,
                          std::function<void(int index)> chosen);

// The list of an open picker, for tests that tap an entry; nullptr when `route` holds none.
ListView* pickerList(engine::Route* route);

class ChoiceBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit ChoiceBox(const PickerStyle& look, QWidget* parent = nullptr);

    void setLook(const PickerStyle& look);
    const PickerStyle& look() const { return look_; }
    // The title over the opened list.
    void setTitle(const QString& title) { title_ = title; }

    void clear();
    void addItem(const QString& text, const QIcon& icon = {});
    void setEntries(QList<PickEntry> entries);
    int count() const { return int(entries_.size()); }
    QString itemText(int index) const;
    int findText(const QString& text) const;
    // The entry the box shows; -1 for none.
    int currentIndex() const { return current_; }
    QString currentText() const { return itemText(current_); }
    void setCurrentIndex(int index);

    // Opens the picker (what a tap does); nullptr without a navigator.
    engine::Route* open();
    // The open picker, while it is open.
    engine::Route* openPicker() const { return picker_; }

    QSize sizeHint() const override;

signals:
    // The player chose `index` in the picker (also the current one).
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    PickerStyle look_;
    QString title_;
    QList<PickEntry> entries_;
    int current_ = -1;
    QPointer<engine::Route> picker_;
};

}  // namespace kit
