#pragma once
// The medal of one place on the default leader board: the first three places have their own
// pictures; from the fourth on the generic medal carries the place's number (a one-digit place
// with a blank before it).

#include <QWidget>

class PrizeMedal : public QWidget {
    Q_OBJECT
public:
    explicit PrizeMedal(int rank, QWidget* parent = nullptr);

    int rank() const { return rank_; }
    QString asset() const;
    // The number drawn over the medal; empty for the first three places.
    QString number() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rank_;
};
