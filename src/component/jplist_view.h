#pragma once
// The jackpot winners of a platform (and jackpot type), as the content of a dialog that a tap
// outside closes: a row per winner with the time and the account at the left and the amount at
// the right, every other row grey. While the list loads, after a failure and for an empty list
// it shows the "rankListEmpty" text in a grey box. It loads once, when it is made.

#include "model/jackpot.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

class JpListView : public QWidget {
    Q_OBJECT
public:
    using Request = std::function<QCoro::Task<QList<JpWinner>>(qint64 platformId, std::optional<qint64> type)>;
    // kit::lobby::winners.
    static Request siteRequest();

    JpListView(qint64 platformId, std::optional<qint64> type, QWidget* parent = nullptr,
               Request request = siteRequest());
    ~JpListView() override;

    const QList<JpWinner>& winners() const { return winners_; }
    bool showsEmpty() const;
    // The texts of a winner's row: time, account, amount.
    static QStringList rowTexts(const JpWinner& winner);
    // The amount as a plain number with at least one decimal: 1500 -> "1500.0", 12.25 -> "12.25".
    static QString amountText(double amount);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<void> load(qint64 platformId, std::optional<qint64> type, Request request);
    void showWinners(QList<JpWinner> winners);

    QList<JpWinner> winners_;
    QLabel* empty_;
    QScrollArea* list_ = nullptr;
};
