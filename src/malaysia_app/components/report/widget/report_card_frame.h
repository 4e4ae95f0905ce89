#pragma once
// The frame around a bank card in the card rows of the deposit and withdrawal forms: rounded, a
// red gradient from top right to bottom left around the chosen card, transparent around the others.

#include <QWidget>

class ReportCardFrame : public QWidget {
    Q_OBJECT
public:
    // Takes `card` as its content.
    explicit ReportCardFrame(QWidget* card, QWidget* parent = nullptr);

    QWidget* card() const { return card_; }
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* card_;
    bool chosen_ = false;
};
