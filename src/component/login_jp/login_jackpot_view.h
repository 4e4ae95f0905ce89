#pragma once
// The jackpot panel at the foot of the default log-in page: under its title picture, three
// providers, each with its logo and one or two rows of running jackpot counters (banner style,
// slow refresh, counting from 98); each row's list button opens the winners of that jackpot.
// The figures and the winners are the counters' and the winners list's own.

#include "engine/clock.h"
#include "flows/jackpot_counter.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class AnimatedNumber;
class QAbstractButton;

// One jackpot of the panel: the hall whose icon the row shows (0: none), the platform and the
// jackpot type (none: the platform's only jackpot).
struct JpDetail {
    int gameType = 0;
    qint64 platformId = 0;
    std::optional<qint64> type;
};

class LoginJpRow : public QWidget {
    Q_OBJECT
public:
    LoginJpRow(JpDetail detail, std::function<void()> onListTap, QWidget* parent = nullptr,
               kit::JackpotCounter::Request request = kit::JackpotCounter::siteRequest(),
               engine::Clock& clock = engine::Clock::system());

    const JpDetail& detail() const { return detail_; }
    AnimatedNumber* number() const { return number_; }
    QWidget* hallIcon() const { return icon_; }
    QAbstractButton* listButton() const { return list_; }

    // At least the row's own least height, more when its figure needs it.
    QSize minimumSizeHint() const override;

private:
    JpDetail detail_;
    QWidget* icon_;
    AnimatedNumber* number_;
    QAbstractButton* list_;
};

class LoginJackpotView : public QWidget {
    Q_OBJECT
public:
    // The panel's fixed content, in display order: a provider code and its jackpots.
    struct Block {
        QString provider;
        QList<JpDetail> details;
    };
    static const QList<Block>& blocks();

    explicit LoginJackpotView(QWidget* parent = nullptr,
                              kit::JackpotCounter::Request request = kit::JackpotCounter::siteRequest(),
                              engine::Clock& clock = engine::Clock::system());

    QList<LoginJpRow*> rows() const { return rows_; }
    // A row's list button: the winners of its platform and type, in a dialog a tap outside closes.
    void openWinners(const JpDetail& detail);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildGameJpList(const Block& block, const kit::JackpotCounter::Request& request, engine::Clock& clock);
    void place();

    QWidget* column_;
    QList<LoginJpRow*> rows_;
    QList<QWidget*> gaps_;
};
