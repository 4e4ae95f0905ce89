#pragma once
// Asks, on the road of a game launch, how much credit is to be moved into the game provider's
// wallet whenever one of its games starts. Save stores the amount for the provider (0 is kept as
// -1, the whole main wallet) and closes the dialog with the amount as its result; any other way
// of closing gives no result. When the dialog goes away without a valid amount in its field,
// -1 is stored for the provider, so later launches of that provider ask no more.
//
// Opened by GameManager::enterGame only: inside the Malaysia square frame, or as a plain
// dialog in the other layouts (show()).

#include "model/game.h"

#include <QColor>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QAbstractButton;
namespace engine {
class Route;
}

class SetTransDialog : public QWidget {
    Q_OBJECT
public:
    SetTransDialog(Game game, QColor background, std::optional<qreal> elevation = std::nullopt,
                   QWidget* parent = nullptr);
    ~SetTransDialog() override;

    // Cents are the smallest amount the site moves.
    static constexpr int maxDecimals = 2;

    // A run of digits with at most one decimal point (which may lead or trail) and at most two
    // decimals, blanks around ignored; nothing for an empty text, a point alone, two points or a
    // third decimal. "0" (and "0.00") is 0: the whole main wallet.
    static std::optional<double> parseAmount(const QString& text);

    // The plain modal form of the default and template-5 layouts; a tap outside closes it
    // without a result.
    static engine::Route* show(QWidget* context, const Game& game);

    std::optional<double> parsedAmount() const { return parsed_; }
    QLineEdit* field() const { return field_; }
    QAbstractButton* saveButton() const { return save_; }
    QString errorText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setValue();
    void save();
    static void store(GameMaker maker, double amount);

    Game game_;
    QColor background_;
    QLineEdit* field_;
    QLabel* error_;
    QAbstractButton* save_;
    std::optional<double> parsed_;
};
