#pragma once
// A read-only card of one bank account, 260 wide: a receiving account of a bank-transfer deposit
// channel, an account the player bound for withdrawals, or the account of a deposit order just
// placed. Each detail is a labelled row with a copy button, so the player can paste it into a
// banking app; a channel's card also shows its amount range with a short hint. A detail that is
// missing or empty leaves its row out entirely. The card knows nothing of selection: the screens
// that list several cards frame the chosen one.
//
// One card serves the deposit and withdrawal screens of every layout; the three ways the screens
// fill it are the makers below. The site currency beside its amounts comes from whoever builds the
// card (the layouts give kit::siteCurrency of the flows), read when the card is built.
//
// Partners: kit::copyWithNote, kit::DashedLinePainter, kit::SoftButton, kit::OutlinedText,
// engine::NetworkImage.

#include "kit/kit_palette.h"
#include "kit/style.h"

#include <QColor>
#include <QList>
#include <QRgb>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
struct ApplyData;
struct MyPChannel;
struct UserBank;

namespace kit {

// The card's look, the same in every layout.
struct BankCardStyle {
    int width = 260;
    qreal cornerRadius = 10;
    int sideInset = 12;       // rows and separators from the card's edges
    int rowTopGap = 6;        // between a separator and its row
    int rowBottomGap = 6;
    int headingHeight = 50;   // the logo row and the order heading
    QSize logoBox{130, 36};   // the white pill around the bank's logo
    int logoInset = 4;
    QRgb logoGround = kit_palette::white;
    int bottomGap = 5;
    qreal labelSize = 12;
    qreal valueSize = 15;
    QRgb label = kit_palette::cream;
    QRgb value = kit_palette::white;
    QRgb textOutline = kit_palette::plum;
    QSize copyButton{50, 25};
    qreal copyTextSize = 12;
    qreal copyRadius = 5;
    qreal hintSize = 11;
    QRgb hint = kit_palette::alert;
    QRgb dashes = kit_palette::dashes;
    int dashedHeight = 2;
    ScrollBarStyle scrollBar{.width = 4, .margin = 2, .minHandle = 24, .handle = kit_palette::color(kit_palette::handle),
                             .handleActive = kit_palette::color(kit_palette::handleActive)};
    // The "copied" note.
    SnackBarStyle note{.text = {.fontSize = 14, .color = kit_palette::color(kit_palette::white)}, .fill = kit_palette::color(kit_palette::snack),
                       .padding = 14, .showMs = 4000};
};

class BankCard : public QScrollArea {
    Q_OBJECT
public:
    struct Details {
        std::optional<QString> orderNumber;  // a deposit order: the card opens with the order heading
        std::optional<QString> payee;
        std::optional<QString> imageUrl;     // the bank's logo
        std::optional<qint64> amount;        // a deposit order's requested amount
        std::optional<QString> bankName;
        std::optional<QString> bankBranch;
        std::optional<QString> bankAccountName;
        std::optional<QString> accountNumber;
        std::optional<qint64> minAmount;     // a channel's limits
        std::optional<qint64> maxAmount;
        std::optional<QString> bankCode;     // only its presence counts: with a code the logo row shows
        QList<QColor> colors;                // the card's vertical gradient, top first
        QList<QColor> copyButtonColors;      // none: the button's own gradient
    };

    // A deposit order just placed.
    static Details fromOrder(const ApplyData& order);
    // A receiving account of a bank-transfer deposit channel.
    static Details fromChannel(const MyPChannel& channel);
    // An account the player bound; `withLogo` for the screens that show the bank's logo.
    static Details fromAccount(const UserBank& account, bool withLogo = false);

    // The site currency written after the amounts; none: no currency.
    using Currency = std::function<QString()>;

    BankCard(Details details, Currency currency, QWidget* parent = nullptr, const BankCardStyle& style = {});

    const Details& details() const { return m_details; }
    // The rows shown, by their label keys in order ("payee", "accountNumber", ...).
    QStringList rowLabels() const { return m_rowLabels; }
    // The copy button of the row with that label key; nullptr when the row has none or is left out.
    QAbstractButton* copyButton(const QString& labelKey) const;
    bool showsLogo() const { return m_logo != nullptr; }
    bool showsOrderHeading() const { return m_orderHeading; }
    bool showsRangeHint() const { return m_rangeHint; }

    // "500  MYR"; empty without an amount.
    QString getAmount() const;
    // "100 ~ 5000  MYR"; empty without a minimum.
    QString getAmountRange() const;

    QSize sizeHint() const override;
    // The whole card: a layout never squeezes it; a parent that places it lower lets it scroll.
    QSize minimumSizeHint() const override;

private:
    class Frame;
    void addRow(const QString& labelKey, const QString& value, bool canCopy = true);

    Details m_details;
    BankCardStyle m_style;
    QString m_currency;
    Frame* m_frame;
    QStringList m_rowLabels;
    QList<QPair<QString, QAbstractButton*>> m_copyButtons;
    QWidget* m_logo = nullptr;
    bool m_orderHeading = false;
    bool m_rangeHint = false;
};

}  // namespace kit
