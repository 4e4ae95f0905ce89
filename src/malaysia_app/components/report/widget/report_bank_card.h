#pragma once
// A read-only card of one bank account, 260 wide: a receiving account of a bank-transfer deposit
// channel, an account the player bound for withdrawals, or the account of a deposit order just
// placed. Each detail is a labelled row with a copy button, so the player can paste it into a
// banking app; a channel's card also shows its amount range with a short hint. A detail that is
// missing or empty leaves its row out entirely. The card knows nothing of selection: the screens
// that list several cards frame the chosen one.
//
// One card serves the deposit and withdrawal screens of every layout; the three ways the screens
// fill it are the makers below.
//
// Partners: report_kit (copy and the amounts with the currency), kit::DashedLinePainter, CustomButton2,
// kit::OutlinedText, engine::NetworkImage.

#include <QColor>
#include <QList>
#include <QScrollArea>
#include <QString>
#include <optional>

class QAbstractButton;
struct ApplyData;
struct MyPChannel;
struct UserBank;

class ReportBankCard : public QScrollArea {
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

    explicit ReportBankCard(Details details, QWidget* parent = nullptr);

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
    Frame* m_frame;
    QStringList m_rowLabels;
    QList<QPair<QString, QAbstractButton*>> m_copyButtons;
    QWidget* m_logo = nullptr;
    bool m_orderHeading = false;
    bool m_rangeHint = false;
};
