#pragma once
// Children of a fixed size laid left to right, a new line started when the next one no longer
// fits: the language flags of the log-in dialog, the payment-type and channel tiles of the deposit
// forms. Each line is placed at the left or centred; its height follows the width it is given.

#include <QList>
#include <QWidget>

namespace kit {

class WrapRow : public QWidget {
    Q_OBJECT
public:
    // `spacing` between the children of a line, `runSpacing` between lines.
    WrapRow(int spacing, int runSpacing, Qt::Alignment alignment = Qt::AlignLeft, QWidget* parent = nullptr);
    explicit WrapRow(int spacing, QWidget* parent = nullptr) : WrapRow(spacing, spacing, Qt::AlignLeft, parent) {}

    // Takes `child` (sized already) as the last of the row.
    void add(QWidget* child);
    // Deletes every child.
    void clear();
    // Places the children again after one of them changed its size (a picture that arrived).
    void relayout();
    // Hides every child and deletes it once control is back in the event loop: the row can be
    // refilled from the tap handler of one of its own children.
    void clearLater();
    const QList<QWidget*>& items() const { return children_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override { place(width(), true); }

private:
    int place(int width, bool apply) const;

    int spacing_;
    int runSpacing_;
    Qt::Alignment alignment_;
    QList<QWidget*> children_;
};

}  // namespace kit
